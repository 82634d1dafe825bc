/*
 * Checks the showtime display: stars that light up and fly in from the place of an event, stars
 * that fade out again, and a progress bar with its effect. Show receives the number of lit stars,
 * the progress and the event position, and acts on the difference from what it showed before.
 * Colours of newly lit stars change at once, while positions, fades and the bar need engine time,
 * so the tests check some values right after Show and others after advancing.
 */
#include "hud/widgets/ShowtimeView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Marivel::GUI::ShowtimeData;
using Marivel::GUI::ShowtimeView;

constexpr float STAR_FADE = 0.3f;

// Three unlit stars in a row and the progress bar; stars are walked from the last one.
class ShowtimeViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("ShowtimeView");
    object->AddComponent<engine::RectTransform>();
    view = object->AddComponent<ShowtimeView>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* starObject = engine::GameObject::Create("Star" + std::to_string(i), object);
      starObject->AddComponent<engine::RectTransform>()->SetPosition(Home(i));
      auto* star = starObject->AddComponent<engine::Image>();
      // The stars start out unlit, so the first Show has to light them itself.
      star->SetColor(ShowtimeView::Inactive);
      view->AddStar(star);
      stars.push_back(star);
    }
    bar = engine::GameObject::Create("Bar", object)->AddComponent<engine::Image>();
    view->SetProgressImage(bar);
    effect = engine::GameObject::Create("Effect", object)->AddComponent<engine::ParticleSystem>();
    view->SetProgressUIEffect(effect);
    view->SetStarFadeTime(STAR_FADE);
  }
  // The resting place of star i, spaced so that each star has its own and a star landing on a
  // neighbour's place is noticed.
  static engine::Vector3 Home(int i) { return {100.0f * static_cast<float>(i), 50.0f, 0.0f}; }
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (engine::Image* star : stars) {
      // Compares the exact colour, so a star in the middle of a fade counts as unlit.
      lit.push_back(star->GetColor() == ShowtimeView::Active);
    }
    return lit;
  }

  ShowtimeView* view = nullptr;
  std::vector<engine::Image*> stars;
  engine::Image* bar = nullptr;
  engine::ParticleSystem* effect = nullptr;
};

TEST_F(ShowtimeViewTest, StarsFlyIn) {
  const engine::Vector3 eventPosition{700.0f, 400.0f, 0.0f};
  view->Show(ShowtimeData{2, 0.5f, eventPosition});
  EXPECT_EQ(Lit(), (std::vector<bool>{false, true, true})) << "the last stars light first";
  // A newly lit star jumps to the event at once and then flies home; star 0 is not lit by this
  // call and must not move.
  EXPECT_EQ(stars[2]->transform()->Position(), eventPosition);
  EXPECT_EQ(stars[0]->transform()->Position(), Home(0));
  engine::Engine::Advance(STAR_FADE + 0.05f, 0.02f);
  EXPECT_EQ(stars[1]->transform()->Position(), Home(1));
  EXPECT_EQ(stars[2]->transform()->Position(), Home(2));
  EXPECT_TRUE(effect->IsPlaying());
  // The bar takes longer than the stars: it is read after another 0.6 s, about 0.95 s after Show.
  engine::Engine::Advance(0.6f, 0.02f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);

  // The same progress again: lit stars stay where they are, nothing replays.
  effect->Stop();
  view->Show(ShowtimeData{2, 0.5f, eventPosition});
  EXPECT_EQ(stars[2]->transform()->Position(), Home(2));
  engine::Engine::Advance(STAR_FADE + 0.05f, 0.02f);
  EXPECT_FALSE(effect->IsPlaying());

  // No event position: the third star lights in place.
  view->Show(ShowtimeData{3, 1.0f, engine::Vector3::Zero()});
  EXPECT_EQ(stars[0]->transform()->Position(), Home(0));
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
}

TEST_F(ShowtimeViewTest, StarsFadeOut) {
  view->Show(ShowtimeData{3, 1.0f, engine::Vector3::Zero()});
  engine::Engine::Advance(1.0f, 0.02f);
  // Going from three stars to one puts out stars 0 and 1, while star 2, the first to light, stays
  // lit.
  view->Show(ShowtimeData{1, 0.2f, engine::Vector3::Zero()});
  // Half of the fade time, where the alpha must lie strictly between 0 and 1.
  engine::Engine::Advance(STAR_FADE * 0.5f, 0.02f);
  EXPECT_GT(stars[0]->GetColor().a, 0.0f);
  EXPECT_LT(stars[0]->GetColor().a, 1.0f);
  EXPECT_EQ(stars[2]->GetColor(), ShowtimeView::Active);
  engine::Engine::Advance(STAR_FADE, 0.02f);
  EXPECT_EQ(stars[0]->GetColor(), ShowtimeView::Inactive);
  EXPECT_EQ(stars[1]->GetColor(), ShowtimeView::Inactive);
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));

  // Hide neither deactivates the object nor resets the stars or the bar; they keep the last shown
  // state.
  view->Hide();
  engine::Engine::Advance(1.0f, 0.02f);
  EXPECT_TRUE(view->gameObject()->ActiveSelf());
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f);
}

} // namespace

/*
 * Drives a dance progress bar with a scripted dancer and checks the slider and the five fragment
 * marks after each step. The dancer writes its model and raises its events; the view, subscribed
 * by Show, reads the model and switches the marks. Marks() lets the fades run out and turns the
 * mark images into a short string, so calling it also moves engine time on. Hide ends the
 * subscription, and the last test calls a mark directly to cross its fades.
 */
#include "hud/widgets/DanceProgressView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/widgets/FragmentView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marivel::GUI::DanceProgressView;
using Marivel::GUI::FragmentView;

constexpr float FADE = 0.1f;

// A controller reduced to its model and its events: the overrides have empty bodies or return an
// empty list, so the view can be moved only by what Play writes and raises.
class Dancer final : public Marivel::ICharacterController {
public:
  Marivel::CharacterModel& Model() override { return model; }
  std::vector<Marivel::ICharacterView*> Views() override { return {}; }
  void SetDanceType(Marivel::DanceType) override {}
  void ReceiveEvent(const std::shared_ptr<Marivel::EventController>&, const Marivel::EventModelPtr&) override {}
  void ContinuePlaying() override {}
  void BreakSequence() override {}
  void Stop() override {}
  void Rewind() override {}
  void PlayReaction(Marivel::DanceReaction) override {}
  void PlayPreMatchReaction() override {}
  void PlayShowtimeEffect() override {}
  void StopShowtimeEffect() override {}
  void Dispose() override {}

  // Starts fragment f, `time` seconds into its 2 s.
  void Play(int f, float time = 0.0f) {
    // The model is filled before the events are raised, because a listener that reads it during
    // Invoke would otherwise see the previous fragment.
    model.CurrentAnimationFragment = f;
    model.CurrentFragmentLength = 2.0f;
    model.CurrentFragmentTime = time;
    NewFragment.Invoke();
    TimingChanged.Invoke();
  }
  Marivel::CharacterModel model{"Player1"};
};

// A slider with five fragment marks (four segments of 0.25).
class DanceProgressViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("DanceProgress");
    object->AddComponent<engine::RectTransform>();
    view = object->AddComponent<DanceProgressView>();
    slider = engine::GameObject::Create("Slider", object)->AddComponent<engine::Slider>();
    view->SetTimingSlider(slider);
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* mark = engine::GameObject::Create("Mark" + std::to_string(i), object);
      auto* fragment = mark->AddComponent<FragmentView>();
      auto* active = engine::GameObject::Create("Active", mark)->AddComponent<engine::Image>();
      auto* highlighted = engine::GameObject::Create("Highlighted", mark)->AddComponent<engine::Image>();
      fragment->SetIcons(active, highlighted);
      fragment->SetFadeTime(FADE);
      view->AddFragmentView(fragment);
      actives.push_back(active);
      highlights.push_back(highlighted);
    }
  }
  // Per mark: 'H' active and highlighted, 'A' active only, '-' neither; after the fades.
  std::string Marks() {
    // Waits 0.05 s longer than a fade, in small frames, so that the colours compared below have
    // settled.
    engine::Engine::Advance(FADE + 0.05f, 0.02f);
    std::string marks;
    for (std::size_t i = 0; i < actives.size(); ++i) {
      const bool active = actives[i]->IsEnabled() && actives[i]->GetColor() == FragmentView::Active;
      const bool lit = highlights[i]->IsEnabled() && highlights[i]->GetColor() == FragmentView::Active;
      // '?' stands for a highlight without its active icon, a state that no expected string
      // contains, so it makes the comparison fail visibly.
      marks += lit && active ? 'H' : active ? 'A' : lit ? '?' : '-';
    }
    return marks;
  }

  DanceProgressView* view = nullptr;
  engine::Slider* slider = nullptr;
  std::vector<engine::Image*> actives;
  std::vector<engine::Image*> highlights;
  Dancer dancer;
};

TEST_F(DanceProgressViewTest, FollowsFragments) {
  view->Show(&dancer);
  EXPECT_EQ(Marks(), "-----") << "every mark starts off";
  dancer.Play(0, 1.0f);
  // 1 s of the 2 s fragment is half of segment 0: 0.5 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(slider->Value(), 0.125f);
  EXPECT_EQ(Marks(), "H----");
  dancer.Play(1);
  EXPECT_EQ(Marks(), "AH---");
  dancer.Play(3, 0.5f);
  // 0.5 s of 2 s is a quarter of segment 3, so the bar stands at 3.25 segments of 0.25, or 0.8125.
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f * 3.25f);
  EXPECT_EQ(Marks(), "AA-H-") << "a skipped fragment's mark was never reached: it stays off";
  dancer.Play(5); // past the last mark: nothing changes
  EXPECT_EQ(Marks(), "AA-H-");
  dancer.Play(1); // back (a rewind): the marks after it go off
  EXPECT_EQ(Marks(), "AH---");
  dancer.Play(-1); // idle: everything off
  EXPECT_EQ(Marks(), "-----");
}

TEST_F(DanceProgressViewTest, HiddenStopsFollowing) {
  view->Show(&dancer);
  dancer.Play(2, 1.0f);
  const float shown = slider->Value();
  view->Hide();
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
  // Fragment 4 would move both the slider and the marks if the hidden view were still subscribed.
  dancer.Play(4, 1.0f);
  EXPECT_EQ(slider->Value(), shown);
  // Shown again, it starts from clear marks and follows the new dancer only.
  Dancer other;
  view->Show(&other);
  EXPECT_EQ(Marks(), "-----");
  dancer.Play(1);
  EXPECT_EQ(Marks(), "-----");
  other.Play(0);
  EXPECT_EQ(Marks(), "H----");
}

// A fade caught half-way by the opposite call ends in the state of the last call.
TEST_F(DanceProgressViewTest, MarkEndsAtLastCall) {
  FragmentView* mark = actives[0]->gameObject()->Parent()->GetComponent<FragmentView>();
  mark->Deactivate();
  EXPECT_EQ(Marks().front(), '-');
  mark->Activate();
  // Stops half-way through the fade in, so the next two calls meet a running fade; the later one,
  // Highlight, must decide the end state.
  engine::Engine::Advance(FADE * 0.5f, 0.01f);
  mark->Dehighlight();
  mark->Highlight();
  EXPECT_EQ(Marks().front(), 'H');
  mark->Deactivate();
  engine::Engine::Advance(FADE * 0.5f, 0.01f);
  EXPECT_TRUE(actives[0]->IsEnabled()) << "still fading out";
  // The mark is still fading out here. Highlight followed by Dehighlight must neither bring the
  // active icon back nor leave the highlight on, and both images end up disabled, not merely
  // transparent.
  mark->Highlight();
  mark->Dehighlight();
  EXPECT_EQ(Marks().front(), '-');
  EXPECT_FALSE(actives[0]->IsEnabled());
  EXPECT_FALSE(highlights[0]->IsEnabled());
}

} // namespace

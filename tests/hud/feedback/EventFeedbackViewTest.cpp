/*
 * Drives the feedback view of a tap bubble marker through the headless engine and checks what a
 * player would see: word, colours, scale, effect and timing. Each case starts with Init, which
 * fills the view with effect copies for one effect type and marker kind. Show or ShowReaction then
 * picks by rating, and the driver steps time so that tweens and timers can run. The settings
 * behind the effect sets come from the ApplicationManager that the fixture registers, and one case
 * edits them before Init.
 */
#include "hud/feedback/EventFeedbackView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/tables/EventFeedbackRecord.h"
#include "foundation/tables/TDB.h"
#include "engine/core/TemplateRegistry.h"
#include "hud/markers/MarkerTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using engine::HeadlessDriver;
using Marivel::EffectType;
using Marivel::EventRating;
using Marivel::QTEType;
using Marivel::GUI::EventFeedbackView;
using Marivel::GUI::EventFeedbackViewData;

// One feedback view as the marker templates build it, with the shipped effect sets.
class EventFeedbackViewTest : public testing::Test {
protected:
  // The settings are loaded before they are moved into the manager, and the manager and the
  // templates are registered before the marker is instantiated. A fatal assertion here also skips
  // the test body, so the tests can use the view without checking it for null.
  void SetUp() override {
    engine::Debug::SetEnabled(true);
    Marivel::Application::ApplicationSettings settings;
    settings.LiveSettings.Init();
    Common::Container::ContainerManager::AddOrReplace(
        std::make_shared<Marivel::Application::ApplicationManager>(nullptr, std::move(settings), nullptr));
    Marivel::MarkerTemplates::RegisterMarkerTemplates();
    engine::GameObject* marker = engine::TemplateRegistry::Instantiate(Marivel::MarkerTemplates::BUBBLE_TAP);
    ASSERT_NE(marker, nullptr);
    view = marker->FindChild("FeedbackView")->GetComponent<EventFeedbackView>();
    ASSERT_NE(view, nullptr);
  }

  // Returns the effect that is switched on, or null when there is none. A second active effect
  // fails the test through the inner check but does not stop the loop, so the last active one is
  // returned.
  engine::GameObject* ActiveEffect() const {
    engine::GameObject* active = nullptr;
    for (const auto& pair : view->Effects()) {
      if (pair.value && pair.value->ActiveSelf()) {
        EXPECT_EQ(active, nullptr) << "one effect at a time";
        active = pair.value.Get();
      }
    }
    return active;
  }

  EventFeedbackView* view = nullptr;
};

// Loads the shipped localization sheet of a language, as the game does at start-up.
void LoadSheet(const std::string& language) {
  // Binary mode keeps the bytes of the sheet as they are, with no line-end conversion. A failed
  // assertion leaves only this function; the calling test goes on and would then fail on its word
  // comparison.
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Localization/" + language + ".tsv",
                     std::ios::binary);
  ASSERT_TRUE(file) << language;
  Marivel::Localization::LocalizationManager::SetLocalizationFileData(
      std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

struct RatingCase {
  EventRating rating;
  // Empty when the rating plays no effect.
  std::string effect;
  // Local scale at which the word has settled 0.3 seconds after Show.
  float scale;
  // The word a player reads in each language.
  std::string english;
  std::string russian;
};

class EventFeedbackViewRatings : public EventFeedbackViewTest, public testing::WithParamInterface<RatingCase> {};

// Runs once for each RatingCase. Miss and Bad have no effect of their own but still show their
// word, because Init found effects for other ratings; the word is withheld only when the view
// holds no effects at all.
TEST_P(EventFeedbackViewRatings, ShowsTheWordInItsGradientAndTheEffectOfTheRating) {
  const RatingCase& rating = GetParam();
  LoadSheet("English");
  view->Init(EffectType::Tap, QTEType::Bubble);
  view->Show(EventFeedbackViewData(rating.rating, 120.0f, {300.0f, 200.0f, 0.0f}, {}));
  // Gives the word time to finish scaling in; read right after Show, its scale might still be on
  // the way.
  HeadlessDriver::Step(0.3f);

  engine::GameObject* effect = ActiveEffect();
  if (rating.effect.empty()) {
    EXPECT_EQ(effect, nullptr);
  } else {
    ASSERT_NE(effect, nullptr);
    // The copy carries its template path plus "(Clone)", so the name tells which effect was
    // picked.
    EXPECT_EQ(effect->GetName(), rating.effect + "(Clone)");
  }
  engine::Text* word = view->FeedbackText();
  EXPECT_TRUE(word->gameObject()->ActiveSelf());
  EXPECT_EQ(word->GetText(), rating.english);
  EXPECT_NEAR(word->transform()->LocalScale().x, rating.scale, 1e-3f);
  EXPECT_FALSE(view->ScoreText()->gameObject()->ActiveSelf()) << "the points are never shown";

  auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance()
                   .GetTable<Marivel::Data::TableDatabase::Records::EventFeedbackRecord>();
  ASSERT_NE(table, nullptr);
  const auto& rows = table->Records();
  // Expected colours are looked up in the feedback table, not written here, so a change of palette
  // does not break the test. The gradient runs from "to" at the top left to "from" at the bottom
  // right.
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->EventRating() == rating.rating; });
  ASSERT_NE(row, rows.end()) << "no feedback colours for the rating";
  EXPECT_EQ(word->ColorGradient().topLeft, (*row)->Colors().to);
  EXPECT_EQ(word->ColorGradient().bottomRight, (*row)->Colors().from);

  LoadSheet("Russian");
  // No time is stepped after this call: the word has to be translated during Show itself, from the
  // sheet loaded at that moment.
  view->Show(EventFeedbackViewData(rating.rating, 120.0f, {300.0f, 200.0f, 0.0f}, {}));
  EXPECT_EQ(word->GetText(), rating.russian) << "the word follows the player's language";
}

// The last argument names each case after its rating, so a failure reads as "Perfect" and not as
// an index. GoogleTest needs these names to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Bubble, EventFeedbackViewRatings,
    testing::Values(RatingCase{EventRating::Miss, "", 1.3f, "Miss", "Промах"},
                    RatingCase{EventRating::Bad, "", 1.0f, "Bad", "Плохо"},
                    RatingCase{EventRating::Good, "Effects/Classic/Bubble/Tap_Good", 1.3f, "Good", "Хорошо"},
                    RatingCase{EventRating::Great, "Effects/Classic/Bubble/Tap_Great", 1.5f, "Great", "Отлично"},
                    RatingCase{EventRating::Perfect, "Effects/Classic/Bubble/Tap_Perfect", 2.0f, "Perfect",
                               "Идеально"}),
    [](const testing::TestParamInfo<RatingCase>& info) { return Common::EnumName(info.param.rating); });

TEST_F(EventFeedbackViewTest, TheWordHidesAfterItsTimeAndTheViewAfterTheEffectTime) {
  view->Init(EffectType::Tap, QTEType::Bubble);
  view->Show(EventFeedbackViewData(EventRating::Great, 80.0f, {}, {}));
  // Stops 0.05 seconds before the word's time is up. The next step goes 0.3 seconds past it, which
  // leaves room for the word to disappear while the view stays shown. The last step ends 0.3
  // seconds after EFFECT_TIME, when the view and its effect must be gone too.
  HeadlessDriver::Step(EventFeedbackView::REACTION_TIME - 0.05f);
  EXPECT_TRUE(view->FeedbackText()->gameObject()->ActiveSelf());
  HeadlessDriver::Step(0.05f + 0.2f + 0.1f);
  EXPECT_FALSE(view->FeedbackText()->gameObject()->ActiveSelf());
  EXPECT_TRUE(view->IsShown());
  HeadlessDriver::Step(EventFeedbackView::EFFECT_TIME - EventFeedbackView::REACTION_TIME);
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(ActiveEffect(), nullptr);
}

TEST_F(EventFeedbackViewTest, InitAgainReplacesTheEffectCopies) {
  view->Init(EffectType::Tap, QTEType::Bubble);
  ASSERT_EQ(view->Effects().size(), 3u) << "Good, Great and Perfect of the Tap kind";
  view->Init(EffectType::Tap, QTEType::Bubble);
  // One frame passes before the children are counted, so that copies whose removal waits for the
  // end of the frame are not counted.
  HeadlessDriver::Frames(1);
  EXPECT_EQ(view->Effects().size(), 3u);
  int copies = 0;
  for (int i = 0; i < view->gameObject()->ChildCount(); ++i) {
    // rfind with position 0 is a prefix test. It picks out the effect copies among the other
    // children; leftovers from the first Init would make the count 6 instead of 3.
    copies += view->gameObject()->GetChild(i)->GetName().rfind("Effects/", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(copies, 3);
}

TEST_F(EventFeedbackViewTest, WithoutAMatchingEffectNoWordShows) {
  engine::LogCapture log;
  // This pair of effect type and marker kind matches no entry, and the assertion below confirms
  // it, so the case cannot pass for another reason.
  view->Init(EffectType::HoldFinal, QTEType::Waterfall);
  ASSERT_TRUE(view->Effects().empty());
  view->Show(EventFeedbackViewData(EventRating::Perfect, 100.0f, {}, {}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Effects not found"));
  EXPECT_FALSE(view->FeedbackText()->gameObject()->ActiveSelf());
}

TEST_F(EventFeedbackViewTest, OfTwoEntriesForARatingTheLastListedPlays) {
  auto& settings = Common::Container::ContainerManager::Get<Marivel::Application::ApplicationManager>()
                       ->GetApplicationSettings()
                       .LiveSettings;
  // A set that lists a second Great effect after the shipped one.
  auto* set = const_cast<Marivel::LiveSettings::Effects*>(settings.BubbleEffects());
  ASSERT_NE(set, nullptr);
  // The entry is added before Init, since Init is what turns the set into copies. It pairs Great
  // with the Perfect effect, so the name of the active copy shows which of the two Great entries
  // won.
  set->effects.push_back({EffectType::Tap, EventRating::Great, "Effects/Classic/Bubble/Tap_Perfect"});
  view->Init(EffectType::Tap, QTEType::Bubble);
  view->Show(EventFeedbackViewData(EventRating::Great, 80.0f, {}, {}));
  engine::GameObject* effect = ActiveEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetName(), "Effects/Classic/Bubble/Tap_Perfect(Clone)");
}

TEST_F(EventFeedbackViewTest, APulsingReactionTakesTheRatingsOwnScaleAndAResultReplacesIt) {
  view->Init(EffectType::Tap, QTEType::Bubble);
  // A scale of -1 asks for the rating's own scale, 2.0 for Perfect, and it applies at once, before
  // a frame has run.
  view->ShowReaction(EventRating::Perfect, true, -1.0f);
  EXPECT_TRUE(view->IsShown());
  EXPECT_FLOAT_EQ(view->FeedbackText()->transform()->LocalScale().x, 2.0f);
  HeadlessDriver::Step(0.1f);
  EXPECT_LT(view->FeedbackText()->transform()->LocalScale().x, 2.0f) << "pulsing";

  view->Show(EventFeedbackViewData(EventRating::Good, 50.0f, {}, {}));
  // Were the pulse still running, it would keep pulling the scale away from the 1.3 of Good.
  HeadlessDriver::Step(0.4f);
  EXPECT_NEAR(view->FeedbackText()->transform()->LocalScale().x, 1.3f, 1e-3f) << "scaled in, the pulse is over";
}

TEST_F(EventFeedbackViewTest, TheEffectTurnsWithTheMarkersDirection) {
  view->Init(EffectType::Tap, QTEType::Bubble);
  // The angle is counted from straight down, counterclockwise: a direction of (1, 0, 0) is a
  // quarter turn, hence 90 degrees.
  view->Show(EventFeedbackViewData(EventRating::Perfect, 100.0f, {}, {1.0f, 0.0f, 0.0f}));
  engine::GameObject* effect = ActiveEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->transform()->LocalEulerAngles().z, 90.0f, 0.01f) << "from straight down to the right";
}

} // namespace

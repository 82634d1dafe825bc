/*
 * Checks three attribute views: one that prints family totals and lights the strongest family, one
 * that sets a candidate's totals beside the current ones, and one that lists an item's own fields.
 * Each test builds its view under the fixture's root, feeds it attribute values and reads back
 * texts, colours, toggles or active flags. Several tests feed one view repeatedly, so they also
 * check that earlier output is cleared.
 */
#include "character_menu/attributes/ComparedDanceAttributesView.h"
#include "character_menu/attributes/DanceAttributesView.h"
#include "character_menu/attributes/ItemDanceAttributesView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/TransformExtension.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Marivel {
namespace {

using Social::Attributes;
using Social::DanceAttributes;

// Family totals given as skill alone, so each family's total is the number written.
DanceAttributes Totals(int bubble, int waterfall, int reflect) {
  // Each family puts its number in a different field, the first, second and fourth, so a total
  // that read one fixed field would come out wrong.
  return DanceAttributes(DanceType::HipHop, Attributes(bubble, 0, 0, 0, 0), Attributes(0, waterfall, 0, 0, 0),
                         Attributes(0, 0, 0, reflect, 0));
}

class DanceAttributeViewsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // {0} takes the colour in hex and {1} the total. The item view's labels have no key here, so
    // its English lines do not depend on this table.
    Localization::LocalizationManager::SetLocalizationFileData(
        "KEYS\tEnglish\nDANCE_ATTRIBUTES_VIEW_POWER\t<color=#{0}>Power</color> {1}");
    root = engine::GameObject::Create("Root");
    root->AddComponent<engine::RectTransform>();
  }

  engine::GameObject* root = nullptr;
};

TEST_F(DanceAttributeViewsTest, TotalsPowerAndOnlyAStrictlyStrongestFamilyLightsItsToggle) {
  struct Case {
    const char* name;
    DanceAttributes value;
    const char* bubble;
    const char* waterfall;
    const char* reflect;
    const char* total;
    bool bubbleOn, waterfallOn, reflectOn;
  };
  // A tie lights nothing: with 10, 10 and 4 no family is above both others, while 11 against 10 is
  // enough.
  const Case cases[] = {
      {"all zero", DanceAttributes(static_cast<DanceType>(0), {}, {}, {}), "0", "0", "0", "0", false, false, false},
      {"shared top", Totals(10, 10, 4), "10", "10", "4", "24", false, false, false},
      {"bubble top", Totals(11, 10, 4), "11", "10", "4", "25", true, false, false},
      {"waterfall top", Totals(1, 7, 6), "1", "7", "6", "14", false, true, false},
      {"reflect top", Totals(1, 2, 3), "1", "2", "3", "6", false, false, true},
      // Power counts in no total, yet the value is not the empty one.
      {"power only", DanceAttributes(static_cast<DanceType>(0), Attributes(0, 0, 0, 0, 9), {}, {}), "0", "0", "0", "0",
       false, false, false},
  };
  // A single view serves all cases, so each Show has to switch off what the last one lit, as when
  // the waterfall case follows the bubble case.
  DanceAttributesView* view = DanceAttributesView::Build(*root, "Attributes", {0.0f, 0.0f}, PowerLine::Shown);
  view->SetPowerTextColor(engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->Show(c.value);
    EXPECT_EQ(view->BubbleText()->GetText(), c.bubble);
    EXPECT_EQ(view->WaterfallText()->GetText(), c.waterfall);
    EXPECT_EQ(view->ReflectText()->GetText(), c.reflect);
    // The orange set above turns into FF8000FF, since 0.5 of 255 is 127.5 and rounds up to 128,
    // hex 80.
    EXPECT_EQ(view->PowerText()->GetText(), std::string("<color=#FF8000FF>Power</color> ") + c.total);
    EXPECT_EQ(view->BubbleToggle()->IsOn(), c.bubbleOn);
    EXPECT_EQ(view->WaterfallToggle()->IsOn(), c.waterfallOn);
    EXPECT_EQ(view->ReflectToggle()->IsOn(), c.reflectOn);
    EXPECT_FALSE(view->BubbleToggle()->IsInteractable());
    // The lit mark follows the toggle.
    EXPECT_EQ(
        TransformExtension::FindChildByRecursive(*view->BubbleToggle()->transform(), "On")->gameObject()->ActiveSelf(),
        c.bubbleOn);
  }
  // All three totals print 0 in both cases, but power of 9 makes the first value non-empty, so
  // emptiness cannot be judged from the totals.
  EXPECT_FALSE(DanceAttributesView::IsEmptyValue(cases[5].value));
  EXPECT_TRUE(DanceAttributesView::IsEmptyValue(cases[0].value));
}

TEST_F(DanceAttributeViewsTest, AViewWithoutAPowerLineShowsTheTotalsAlone) {
  DanceAttributesView* view = DanceAttributesView::Build(*root, "Attributes", {0.0f, 0.0f}, PowerLine::Hidden);
  view->Show(Totals(3, 2, 1));
  // With the line hidden this text is null, so callers must check it before use, and Show has to
  // work without it.
  EXPECT_EQ(view->PowerText(), nullptr);
  EXPECT_EQ(view->BubbleText()->GetText(), "3");
  EXPECT_TRUE(view->BubbleToggle()->IsOn());
}

TEST_F(DanceAttributeViewsTest, CandidateTotalsAreColouredByGainWithEqualCountingAsHigher) {
  ComparedDanceAttributesView* view = ComparedDanceAttributesView::Build(*root, "Compared", {0.0f, 0.0f});
  view->Show(Totals(10, 8, 6));
  view->SetAttributesToCompare(Totals(12, 8, 5));
  EXPECT_EQ(view->CurrentView()->BubbleText()->GetText(), "10");
  EXPECT_EQ(view->NewBubbleText()->GetText(), "12");
  EXPECT_EQ(view->NewWaterfallText()->GetText(), "8");
  EXPECT_EQ(view->NewReflectText()->GetText(), "5");
  // 12 beats 10 and 8 equals 8, so both take the higher colour; 5 against 6 takes the lower one.
  EXPECT_EQ(view->NewBubbleText()->GetColor(), view->NewStatHigherColor());
  EXPECT_EQ(view->NewWaterfallText()->GetColor(), view->NewStatHigherColor());
  EXPECT_EQ(view->NewReflectText()->GetColor(), view->NewStatLowerColor());
  for (const auto& arrow : view->Arrows()) {
    EXPECT_TRUE(arrow->ActiveSelf());
  }
  // Showing a new current value forgets the candidate.
  view->Show(Totals(1, 1, 1));
  EXPECT_EQ(view->NewBubbleText()->GetText(), "");
  EXPECT_FALSE(view->Arrows().front()->ActiveSelf());
}

TEST_F(DanceAttributeViewsTest, AgainstAnEmptySlotEveryCandidateGainsAndNoArrowShows) {
  ComparedDanceAttributesView* view = ComparedDanceAttributesView::Build(*root, "Compared", {0.0f, 0.0f});
  view->Show(DanceAttributes(static_cast<DanceType>(0), {}, {}, {}));
  view->SetAttributesToCompare(Totals(0, 3, 1));
  // The candidate's bubble total is 0 against 0, and an equal value counts as a gain.
  EXPECT_EQ(view->NewBubbleText()->GetText(), "0");
  EXPECT_EQ(view->NewBubbleText()->GetColor(), view->NewStatHigherColor());
  EXPECT_EQ(view->NewReflectText()->GetColor(), view->NewStatHigherColor());
  // The arrows exist but are inactive; the size check keeps the loop below from passing on an
  // empty list.
  EXPECT_EQ(view->Arrows().size(), 3u);
  for (const auto& arrow : view->Arrows()) {
    EXPECT_FALSE(arrow->ActiveSelf());
  }
  view->ClearCompareValues();
  EXPECT_EQ(view->NewWaterfallText()->GetText(), "");
}

TEST_F(DanceAttributeViewsTest, ItemLinesShowOnlyPositiveFieldsInEnglish) {
  ItemDanceAttributesView* view = ItemDanceAttributesView::Build(*root, "Item", {0.0f, 0.0f}, {300.0f, 200.0f});
  // Zero and negative fields are both hidden, so only the 4 and the 3 get a line.
  view->Init(Attributes(0, 4, -2, 0, 3));
  EXPECT_FALSE(view->SkillText()->gameObject()->ActiveSelf());
  EXPECT_TRUE(view->TechniqueText()->gameObject()->ActiveSelf());
  EXPECT_EQ(view->TechniqueText()->GetText(), "Technique +4");
  EXPECT_FALSE(view->EnduranceText()->gameObject()->ActiveSelf());
  EXPECT_FALSE(view->SpeedText()->gameObject()->ActiveSelf());
  EXPECT_EQ(view->PowerText()->GetText(), "Power +3");
  // The second Init on the same view must bring the skill line back and take the power line away.
  view->Init(Attributes(12, 0, 0, 0, 0));
  EXPECT_TRUE(view->SkillText()->gameObject()->ActiveSelf());
  EXPECT_EQ(view->SkillText()->GetText(), "Skill +12");
  EXPECT_FALSE(view->PowerText()->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Marivel

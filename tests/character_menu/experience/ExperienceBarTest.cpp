/*
 * Checks the experience displays against a small model with three levels at 0, 100 and 250
 * experience. The level bars turn a model into a fill and texts, the demo bar shows a planned gain
 * against a target level, and the slider picks a target between the next level and the last.
 * Helpers build the widgets with their labels attached before Show is called. Further tests change
 * the model or plan after Show to see which displays follow it and when they stop.
 */
#include "character_menu/experience/CharacterExperienceSlider.h"
#include "character_menu/experience/DemoExperienceBar.h"
#include "character_menu/experience/ExperienceBar.h"
#include "character_menu/experience/TrainExperienceBar.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Marivel::BaseExperienceModel;
using Marivel::BaseLevelingUpData;

// Levels 1..3 at 0, 100 and 250 experience (cumulative).
class ThreeLevels : public BaseExperienceModel {
public:
  ThreeLevels(int level, int experience) : BaseExperienceModel(level, experience) {}
  std::unique_ptr<BaseExperienceModel> Clone() const override { return std::make_unique<ThreeLevels>(*this); }
  std::vector<BaseLevelingUpData> GetRecords() const override { return {{1, 0, {}}, {2, 100, {}}, {3, 250, {}}}; }
  int GetCurrentLevelExperience() const override { return GetRequiredExperienceForLevel(Level); }
  // At level 3 this asks for level 4, which has no row, so the last level is an edge case for the
  // bars.
  int GetNextLevelExperience() const override { return GetRequiredExperienceForLevel(Level + 1); }
  // Thresholds are inclusive: 99 is level 1, 100 is level 2, and anything from 250 up stays at 3.
  int GetLevelByExperience(int experience) const override { return experience >= 250 ? 3 : experience >= 100 ? 2 : 1; }
};

template <typename Bar>
struct Parts {
  Bar* bar = nullptr;
  engine::Text* value = nullptr;
  engine::Text* current = nullptr;
  engine::Text* next = nullptr;
};

engine::Text* Label(engine::GameObject* parent, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<engine::Text>();
}

// Works for any bar type that has these three setters.
template <typename Bar>
Parts<Bar> MakeBar() {
  Parts<Bar> parts;
  engine::GameObject* root = engine::GameObject::Create("Bar");
  root->AddComponent<engine::RectTransform>();
  parts.value = Label(root, "Value");
  parts.current = Label(root, "Current");
  parts.next = Label(root, "Next");
  parts.bar = root->AddComponent<Bar>();
  parts.bar->SetExperienceValueText(parts.value);
  parts.bar->SetCurrentLevelText(parts.current);
  parts.bar->SetNextLevelText(parts.next);
  return parts;
}

struct Case {
  int level;
  int experience;
  float fill;
  const char* value;
  const char* current;
  const char* next;
};

TEST(ExperienceBar, FillAndTextsAcrossTheLevels) {
  // Values count from the start of the level: at level 2 with 100 the bar shows 100 - 100 = 0 out
  // of 250 - 100 = 150. At level 3, 500 leaves 250 above the last threshold and 250 leaves 0.
  const Case cases[] = {
      {1, 60, 0.6f, "60/100", "Lv 1", "Lv 2"},
      {2, 100, 0.0f, "0/150", "Lv 2", "Lv 3"},
      // The last level: a full bar, the experience shown twice, the next level is the same.
      {3, 500, 1.0f, "250/250", "Lv 3", "Lv 3"},
      {3, 250, 1.0f, "0/0", "Lv 3", "Lv 3"},
  };
  for (const Case& c : cases) {
    auto parts = MakeBar<Marivel::GUI::ExperienceBar>();
    parts.bar->Show(std::make_shared<ThreeLevels>(c.level, c.experience));
    EXPECT_FLOAT_EQ(parts.bar->Fill(), c.fill) << c.level << "/" << c.experience;
    EXPECT_EQ(parts.value->GetText(), c.value);
    EXPECT_EQ(parts.current->GetText(), c.current);
    EXPECT_EQ(parts.next->GetText(), c.next);
  }
}

TEST(ExperienceBar, FollowsTheModelFromFrameToFrameUntilDisposed) {
  auto parts = MakeBar<Marivel::GUI::ExperienceBar>();
  auto model = std::make_shared<ThreeLevels>(1, 10);
  parts.bar->Show(model);
  // Experience is written directly, and the bar picks it up when the next frame runs.
  model->Experience = 50;
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(parts.value->GetText(), "50/100");
  parts.bar->Dispose();
  model->Experience = 90;
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(parts.value->GetText(), "50/100") << "a disposed bar no longer follows";
}

TEST(TrainExperienceBar, LevelOutOfTheMaximumAndTheNextRequirement) {
  Marivel::Localization::LocalizationManager::SetLocalizationFileData("TRAIN_EXPERIENCE_BAR_NEXT_LEVEL\tNext: {0}");
  auto mid = MakeBar<Marivel::GUI::TrainExperienceBar>();
  mid.bar->Show(std::make_shared<ThreeLevels>(2, 120));
  EXPECT_EQ(mid.current->GetText(), "2/3");
  // The text gives the total needed for level 3, 250, not the 130 still missing from 120.
  EXPECT_EQ(mid.value->GetText(), "Next: 250");
  auto last = MakeBar<Marivel::GUI::TrainExperienceBar>();
  last.bar->Show(std::make_shared<ThreeLevels>(3, 300));
  // At the last level a plain 0 takes the place of the whole phrase.
  EXPECT_EQ(last.value->GetText(), "0");
}

} // namespace

namespace {

using Marivel::GUI::CharacterExperienceSlider;
using Marivel::GUI::DemoExperienceBar;
using Marivel::GUI::DemoExperienceBarModel;

struct DemoCase {
  int level;
  int experience;
  int targetLevel;
  int gained;
  const char* gainedText;
  float fill;
  const char* targetText;
};

TEST(DemoExperienceBar, PlannedUpgradeAgainstTheTargetLevel) {
  Marivel::Localization::LocalizationManager::SetLocalizationFileData("GENERAL_MAX\tMAX");
  // The fill runs from the level before the target to the target. From 60, a gain of 100 makes
  // 160; towards level 3 that is (160 - 100) / (250 - 100) = 0.4, with 250 - 160 = 90 left.
  // Towards level 2, 60 + 20 gives 80 of 100, so 0.8 with 20 left.
  const DemoCase cases[] = {
      // Nothing selected, experience exactly at its level: nothing to show but the top.
      {2, 100, 2, 0, "0", 1.0f, "MAX"},
      {1, 60, 2, 20, "20", 0.8f, "20"},
      // The total lands exactly on the target's requirement.
      {1, 60, 2, 40, "40", 1.0f, "0"},
      {1, 60, 3, 100, "100", 0.4f, "90"},
      // A target with no row; the gain is capped at the top's requirement.
      {1, 60, 4, 500, "250", 1.0f, "MAX"},
  };
  for (const DemoCase& c : cases) {
    engine::GameObject* root = engine::GameObject::Create("Demo");
    root->AddComponent<engine::RectTransform>();
    engine::Text* gained = Label(root, "Gained");
    engine::Text* left = Label(root, "Target");
    auto* slider = root->AddComponent<engine::Slider>();
    auto* bar = root->AddComponent<DemoExperienceBar>();
    bar->SetGainedText(gained);
    bar->SetTargetText(left);
    bar->SetSlider(slider);
    auto plan =
        std::make_shared<DemoExperienceBarModel>(c.targetLevel, std::make_shared<ThreeLevels>(c.level, c.experience));
    // A direct write is enough here because Show comes after it and draws the plan as it stands.
    plan->GainedExperience = c.gained;
    bar->Show(plan);
    EXPECT_EQ(gained->GetText(), c.gainedText) << plan->ToString();
    EXPECT_FLOAT_EQ(slider->Value(), c.fill) << plan->ToString();
    EXPECT_EQ(left->GetText(), c.targetText) << plan->ToString();
  }
}

TEST(DemoExperienceBar, RedrawsOnEveryChangeUntilHidden) {
  engine::GameObject* root = engine::GameObject::Create("Demo");
  root->AddComponent<engine::RectTransform>();
  engine::Text* gained = Label(root, "Gained");
  // Only the gained label is attached, so the bar has to draw without a slider or a target text.
  auto* bar = root->AddComponent<DemoExperienceBar>();
  bar->SetGainedText(gained);
  auto plan = std::make_shared<DemoExperienceBarModel>(2, std::make_shared<ThreeLevels>(1, 0));
  bar->Show(plan);
  plan->SetGainedExperience(30);
  // The text is already new though no frame has run, so the redraw happens inside
  // SetGainedExperience.
  EXPECT_EQ(gained->GetText(), "30");
  bar->Hide();
  plan->SetGainedExperience(70);
  EXPECT_EQ(gained->GetText(), "30");
}

struct SliderParts {
  CharacterExperienceSlider* picker = nullptr;
  engine::Slider* slider = nullptr;
  engine::Button* plus = nullptr;
  engine::Button* minus = nullptr;
  engine::Text* selected = nullptr;
};

SliderParts MakeSlider() {
  SliderParts parts;
  engine::GameObject* root = engine::GameObject::Create("Picker");
  root->AddComponent<engine::RectTransform>();
  parts.slider = root->AddComponent<engine::Slider>();
  parts.plus = engine::GameObject::Create("Plus", root)->AddComponent<engine::Button>();
  parts.minus = engine::GameObject::Create("Minus", root)->AddComponent<engine::Button>();
  parts.selected = Label(root, "Selected");
  parts.picker = root->AddComponent<CharacterExperienceSlider>();
  parts.picker->SetSlider(parts.slider);
  parts.picker->SetPlusButton(parts.plus);
  parts.picker->SetMinusButton(parts.minus);
  parts.picker->SetSelectedLevelText(parts.selected);
  return parts;
}

TEST(CharacterExperienceSlider, PicksBetweenTheNextAndTheMaximumLevel) {
  SliderParts parts = MakeSlider();
  auto model = std::make_shared<ThreeLevels>(1, 10);
  int raised = 0;
  // Connected before Show, so the count of 2 further down also proves that the first selection
  // raises nothing.
  auto connection = parts.picker->OnSelectedLevelChangedEvent.Connect([&raised] { ++raised; });
  parts.picker->Show(model);
  EXPECT_EQ(parts.picker->SelectedLevel, 2);
  EXPECT_FLOAT_EQ(parts.slider->MinValue(), 2.0f);
  EXPECT_FLOAT_EQ(parts.slider->MaxValue(), 3.0f);
  parts.plus->OnClick().Invoke();
  // The second click is already at the maximum of 3: the level stays and no event is raised.
  parts.plus->OnClick().Invoke();
  EXPECT_EQ(parts.picker->SelectedLevel, 3);
  EXPECT_FLOAT_EQ(parts.slider->Value(), 3.0f);
  parts.minus->OnClick().Invoke();
  parts.minus->OnClick().Invoke();
  EXPECT_EQ(parts.picker->SelectedLevel, 2) << "never below the slider's minimum";
  EXPECT_EQ(parts.selected->GetText(), "2");
  // Four clicks but two changes, 2 to 3 and back; clicks stopped at either end are not counted.
  EXPECT_EQ(raised, 2);
  // A level gained selects the level itself and narrows the range.
  model->SetLevel(3);
  // The range is now 3 to 3. The count checked at the end is still 2, so this move raised no event
  // either.
  EXPECT_EQ(parts.picker->SelectedLevel, 3);
  EXPECT_FLOAT_EQ(parts.slider->MinValue(), 3.0f);
  parts.picker->Hide();
  parts.plus->OnClick().Invoke();
  EXPECT_EQ(raised, 2);
}

TEST(CharacterExperienceSlider, AtTheLastLevelPlusDoesNothing) {
  SliderParts parts = MakeSlider();
  parts.picker->Show(std::make_shared<ThreeLevels>(3, 300));
  EXPECT_EQ(parts.picker->SelectedLevel, 3);
  // There is no level 4 to aim for, so the minimum stops at the current level and the range has a
  // single value.
  EXPECT_FLOAT_EQ(parts.slider->MinValue(), 3.0f);
  EXPECT_FLOAT_EQ(parts.slider->Value(), 3.0f);
  parts.plus->OnClick().Invoke();
  EXPECT_EQ(parts.picker->SelectedLevel, 3);
}

} // namespace

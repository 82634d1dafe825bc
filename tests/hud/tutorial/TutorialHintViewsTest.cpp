// The tutorial battle's hint line and task counter as the HUD builds them.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/tutorial/QTETaskView.h"
#include "hud/tutorial/TutorialHudTemplate.h"
#include "hud/tutorial/TutorialInstructionView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Marivel {
namespace {

using engine::GameObject;
using Localization::LocalizationManager;

// Builds the hint line and the counter through the HUD template, so the tests depend on the
// template's child names: icons are named by their path, the labels are InstructionText and
// TaskText.
class TutorialHintViewsTest : public testing::Test {
protected:
  void SetUp() override {
    // A tab-separated table with a header row: the key, then its English text. {0} and {1} take
    // the counter's two numbers in the order they are passed.
    LocalizationManager::SetLocalizationFileData("KEY\tEnglish\nQTETASKVIEW_MESSAGETEXT\tHits: {0}/{1}\n"
                                                 "TUTORIAL_HOLD\tHold the marker until it fills\n");
    regular = GameObject::Create("Regular");
    regular->AddComponent<engine::RectTransform>();
    GameObject* layer = GameObject::Create("Tutorial");
    layer->AddComponent<engine::RectTransform>();
    parts = GUI::TutorialHudTemplate::Build(*regular, *layer);
  }

  // The names of the icons shown.
  std::vector<std::string> ShownIcons() const {
    std::vector<std::string> shown;
    GameObject* hint = parts.instructionView->gameObject();
    for (int i = 0; i < hint->ChildCount(); ++i) {
      GameObject* child = hint->GetChild(i);
      // rfind from position 0 is a test for the prefix. It leaves out InstructionText, which is a
      // child of the same object. ActiveSelf leaves out the icons that are switched off.
      if (child->GetName().rfind("Icon", 0) == 0 && child->ActiveSelf()) {
        shown.push_back(child->GetName());
      }
    }
    return shown;
  }

  GameObject* regular = nullptr;
  GUI::TutorialHudTemplate::Parts parts;
};

TEST_F(TutorialHintViewsTest, TheHintShowsExactlyTheIconOfItsFamilysKindAndItsLocalizedText) {
  struct Case {
    QTEType family;
    EventTypes type;
    const char* icon;
  };
  // One view goes through the cases in order, so each Show must also switch off the icon of the
  // case before. The fourth case relies on this: Double_0 of Reflect is still on when Waterfall is
  // asked for a Double it does not have.
  const Case cases[] = {
      {QTEType::Bubble, EventTypes::Swipe, "IconMarkers/Bubble/Classic/swipeFrame"},
      {QTEType::Waterfall, EventTypes::Hold, "IconMarkers/Waterfall/Classic/Hold_0"},
      {QTEType::Reflect, EventTypes::Double, "IconMarkers/Reflect/Classic/Double_0"},
      // Kinds a family does not have show no icon.
      {QTEType::Waterfall, EventTypes::Double, nullptr},
      {QTEType::Reflect, EventTypes::Swipe, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon != nullptr ? c.icon : "none");
    parts.instructionView->Show(GUI::InstructionModel(c.family, c.type, "TUTORIAL_HOLD"));
    EXPECT_TRUE(parts.instructionView->gameObject()->ActiveSelf());
    // Comparing the whole list, not just looking for the name, also catches a second icon left on.
    EXPECT_EQ(ShownIcons(), c.icon != nullptr ? std::vector<std::string>{c.icon} : std::vector<std::string>{});
  }
  // Fetched once: later calls to Show write to this same label, so the pointer stays good for the
  // next message.
  auto* text = parts.instructionView->gameObject()->FindChild("InstructionText")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "Hold the marker until it fills");
  // A message from a level file that is no key shows as it stands.
  parts.instructionView->Show(QTEType::Bubble, EventTypes::Tap, "Tap now!");
  EXPECT_EQ(text->GetText(), "Tap now!");
  // Show with three loose arguments fills the view's target too, just as Show with a ready model
  // is expected to do.
  EXPECT_EQ(parts.instructionView->Target()->EventType, EventTypes::Tap);
  parts.instructionView->Hide();
  EXPECT_FALSE(parts.instructionView->gameObject()->ActiveSelf());
}

TEST_F(TutorialHintViewsTest, TheTaskCounterReadsHitsDoneOfHitsNeeded) {
  // Done comes first and needed second, so 2 and 5 fill {0} and {1} of the loaded text.
  parts.taskView->Show(2, 5);
  EXPECT_TRUE(parts.taskView->gameObject()->ActiveSelf());
  auto* text = parts.taskView->gameObject()->FindChild("TaskText")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "Hits: 2/5");
  parts.taskView->Hide();
  EXPECT_FALSE(parts.taskView->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Marivel

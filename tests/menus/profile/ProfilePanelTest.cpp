/*
 * Builds a progress bar or a whole profile dialog in code under a canvas made fresh for the test,
 * calls it as the game would, and reads the result back from its widgets. The dialog is not handed
 * its chat or its sound player: the test puts a recording chat in the container and listens on the
 * shared sound dispatcher before it builds the dialog. What the dialog did can then be compared as
 * a whole sequence of calls and sounds.
 */
#include "menus/profile/IChatPanel.h"
#include "menus/profile/PlayerProfileDialog.h"
#include "menus/profile/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel::MainMenu {
namespace {

using Common::Container::ContainerManager;

// Remembers what the panel asked of the chat.
class FakeChat : public IChatPanel {
public:
  // Both calls go into one list, so a test can check their order as well as their number.
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
  // Stays false even after Show, so the Hide calls expected below come without the chat ever
  // reporting itself as shown.
  bool IsShown() const override { return false; }
  void Dispose() override {}
  std::vector<std::string> calls;
};

class ProfilePanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  }

  engine::GameObject* root = nullptr;
};

TEST_F(ProfilePanelTest, BarTextsRideOutsideAShortFillAndInsideFromThreeTenths) {
  ProgressBar* bar = ProgressBar::Build(*root, "Bar", {0.0f, 0.0f}, {400.0f, 40.0f});
  struct Case {
    float value;
    float pivotX;
    engine::TextAnchor alignment;
    bool filledColour;
  };
  // The two cases stand on either side of the switch: 0.29 still keeps the texts outside the fill,
  // while 0.3 itself already counts as long enough to hold them.
  for (const Case& c : {Case{0.29f, 0.0f, engine::TextAnchor::MiddleLeft, false},
                        Case{0.3f, 1.0f, engine::TextAnchor::MiddleRight, true}}) {
    SCOPED_TRACE(c.value);
    // With a maximum of 100, the value 29 fills 0.29 of the 400 wide bar, which is 116, and the
    // increase of 10 takes a tenth of it, which is 40.
    bar->SetRawValue(c.value * 100.0f, 100.0f, 10.0f);
    EXPECT_FLOAT_EQ(bar->Value(), c.value);
    EXPECT_FLOAT_EQ(bar->ValueTexts()->Pivot().x, c.pivotX);
    EXPECT_EQ(bar->ValueText()->GetColor(), c.filledColour ? bar->FilledTextColor() : bar->EmptyTextColor());
    EXPECT_NEAR(bar->FillImage()->SizeDelta().x, 400.0f * c.value, 0.01f);
    EXPECT_NEAR(bar->AdditionalFillImage()->SizeDelta().x, 40.0f, 0.01f);
    // Outside the fill the texts stand after the increase.
    EXPECT_NEAR(bar->ValueTexts()->AnchoredPosition().x, c.filledColour ? 0.0f : 40.0f, 0.01f);
    EXPECT_EQ(bar->AdditionalValueText()->GetText(), "+10");
  }
  // A fraction stays in the text, and an increase of 0 leaves its text empty instead of writing
  // "+0".
  bar->SetRawValue(112.5f, 200.0f, 0.0f);
  EXPECT_EQ(bar->ValueText()->GetText(), "112.5");
  EXPECT_EQ(bar->AdditionalValueText()->GetText(), "");
  // A maximum of 0 or less keeps the drawing.
  bar->SetRawValue(10.0f, 0.0f, 5.0f);
  bar->SetRawValue(10.0f, -3.0f, 5.0f);
  // 0.5625 comes from the call with the maximum of 200, so neither later call changed the value or
  // the text.
  EXPECT_FLOAT_EQ(bar->Value(), 112.5f / 200.0f);
  EXPECT_EQ(bar->ValueText()->GetText(), "112.5");
}

TEST_F(ProfilePanelTest, ClosingPutsTheChatBackThroughItsOwnShowAndPlaysTheExitSound) {
  auto chat = std::make_shared<FakeChat>();
  ContainerManager::AddOrReplace<IChatPanel>(chat);
  std::vector<std::string> sounds;
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener<std::string>(
      SoundsPlayerEvents::SoundEffectPlay, [&sounds](const std::string& name) { sounds.push_back(name); });
  engine::GameObject* holder = engine::GameObject::Create("Holder", root);
  PlayerProfileDialog* panel = PlayerProfileDialog::Build(*holder, {});
  auto account = std::make_shared<PlayerAccount>("Dancer");
  // The player bar hides the panel whenever it is shown: that must not bring the chat up.
  panel->Hide();
  EXPECT_TRUE(chat->calls.empty());
  panel->Show(account);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(chat->calls, std::vector<std::string>{"Hide"});
  // The chat is hidden a second time here, but a second close handler would show up below as two
  // "Show" entries and two sounds.
  panel->Show(account); // shown again: one close handler still
  panel->CloseButton()->OnClick().Invoke();
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(chat->calls, (std::vector<std::string>{"Hide", "Hide", "Show"}));
  EXPECT_EQ(sounds, std::vector<std::string>{"Click03_exit"});
  // The overlay closes it too, and a closed panel takes no more clicks.
  panel->Show(account);
  panel->Overlay()->OnClick().Invoke();
  // The first overlay click closes the panel and adds the second sound; this one must add nothing,
  // so the count stays at 2.
  panel->Overlay()->OnClick().Invoke();
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ProfilePanelTest, AttributeRowsShowTheSumAndOnlyAPositiveIncrease) {
  engine::GameObject* holder = engine::GameObject::Create("Holder", root);
  PlayerProfileDialog* panel = PlayerProfileDialog::Build(*holder, {});
  panel->Show(std::make_shared<PlayerAccount>("Dancer"));
  EXPECT_EQ(panel->SkillValueText()->GetText(), "0");
  EXPECT_EQ(panel->AdditionalSkillValueText()->GetText(), "");
  panel->SetAdditionalAttributes(Social::Attributes(5, 0, 0, 0, 9));
  EXPECT_EQ(panel->AdditionalSkillValueText()->GetText(), "+5");
  // Going from 5 back to 0 must clear the "+5" already on screen, and the 9 in the last place must
  // not leak into the skill row.
  panel->SetAdditionalAttributes(Social::Attributes(0, 0, 0, 0, 9));
  EXPECT_EQ(panel->AdditionalSkillValueText()->GetText(), "");
  EXPECT_EQ(panel->SkillProgressBar()->AdditionalValueText()->GetText(), "");
}

} // namespace
} // namespace Marivel::MainMenu

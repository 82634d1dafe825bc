/*
 * Plays the ability popup on a clock stepped by hand and compares its height and text with the
 * expected timeline. Show starts a notice that slides down, waits and slides up, and then the same
 * for the ability's description. Calling it again during a run has to drop the old sequence and
 * begin anew.
 */
#include "hud/widgets/AbilityPopup.h"

#include "battle/abilities/Ability.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Marivel::GUI::AbilityPopup;

// The least an ability needs for the popup: a text to show. The other overrides do nothing or
// return plain values.
class InfoAbility final : public Marivel::Ability {
public:
  explicit InfoAbility(std::string text) : info(std::move(text)) {}
  std::string InfoText() const override { return info; }
  std::vector<Marivel::Localization::FormatArgument> GetDescriptionArguments() const override { return {}; }
  void Use(Marivel::IAbilityHost&, const std::string&) const override {}
  const char* KindName() const override { return "InfoAbility"; }
  std::unique_ptr<Marivel::ICharacterAbility> Clone() const override { return std::make_unique<InfoAbility>(*this); }

protected:
  void OnInit() override {}

private:
  std::string info;
};

// Notice 1 s, description 2 s: slides of 0.35 s down from anchored Y 200 and back up.
class AbilityPopupTest : public testing::Test {
protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("AbilityPopup");
    rect = object->AddComponent<engine::RectTransform>();
    popup = object->AddComponent<AbilityPopup>();
    message = engine::GameObject::Create("Message", object)->AddComponent<engine::Text>();
    popup->SetMessage(message);
    popup->SetNotificationDuration(1.0f);
    popup->SetInfoDuration(2.0f);
  }
  float Y() const { return rect->AnchoredPosition().y; }
  // Takes a time since the start of the test, not a span, and advances by the difference. Times
  // must therefore not go backwards.
  void RunTo(float seconds) {
    engine::Engine::Advance(seconds - now, 0.01f);
    now = seconds;
  }

  engine::RectTransform* rect = nullptr;
  AbilityPopup* popup = nullptr;
  engine::Text* message = nullptr;
  // Shown by pointer, so they are members that live through the whole test and not locals.
  InfoAbility heal{"Heals 20 HP"};
  InfoAbility shield{"Blocks damage"};
  float now = 0.0f;
};

TEST_F(AbilityPopupTest, NoticeThenDescription) {
  popup->Show(&heal);
  RunTo(0.01f);
  // The fixture loads no localization table, so the key itself is the expected text.
  EXPECT_EQ(message->GetText(), "GENERAL_ABILITY_ACTIVATED");
  EXPECT_GT(Y(), 150.0f) << "starts above, out of sight";
  RunTo(0.36f);
  EXPECT_NEAR(Y(), 0.0f, 0.5f);
  RunTo(1.3f);
  EXPECT_NEAR(Y(), 0.0f, 0.5f) << "waits the notification time";
  RunTo(1.69f);
  EXPECT_GT(Y(), 190.0f);
  EXPECT_EQ(message->GetText(), "GENERAL_ABILITY_ACTIVATED");
  // The notice takes 0.35 + 1 + 0.35 = 1.7 s. The description follows with 0.35 + 2 + 0.35 = 2.7
  // s, so it ends near 4.4 s.
  RunTo(1.77f);
  EXPECT_EQ(message->GetText(), "Heals 20 HP");
  RunTo(2.12f);
  EXPECT_NEAR(Y(), 0.0f, 0.5f);
  RunTo(4.0f);
  EXPECT_NEAR(Y(), 0.0f, 0.5f) << "waits the info time";
  RunTo(4.45f);
  EXPECT_NEAR(Y(), 200.0f, 0.5f);
}

TEST_F(AbilityPopupTest, SecondActivation) {
  popup->Show(&heal);
  RunTo(1.9f); // the description is sliding in
  popup->Show(&shield);
  RunTo(1.91f);
  EXPECT_EQ(message->GetText(), "GENERAL_ABILITY_ACTIVATED");
  EXPECT_GT(Y(), 150.0f);
  // The timeline restarts at 1.9 s, so its times are counted from there.
  RunTo(1.9f + 1.75f);
  EXPECT_EQ(message->GetText(), "Blocks damage");
  RunTo(1.9f + 6.0f);
  EXPECT_NEAR(Y(), 200.0f, 0.5f) << "the first sequence left nothing behind";
  EXPECT_EQ(message->GetText(), "Blocks damage");
}

} // namespace

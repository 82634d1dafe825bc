/*
 * Tests a view that shows a female and a male dancer side by side for one player. The catalog
 * entries set up by the fixture give each dancer id its sex, view template and tint, and Show
 * turns a player and a list of characters into avatars. Building finishes some time after Show
 * returns, so the tests run simulated time before they expect the ready event. The ready count and
 * the list of clicked sexes, filled by handlers added in SetUp, reveal events raised too often.
 */
#include "dancers/views/CharactersPairView.h"

#include "engine/render/TextMesh.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/ClickListener.h"
#include "platform/avatar/DynamicAvatar.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/players/BasePlayer.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::CharactersPairView;
using Marivel::Dancers::PlayerAvatarCharacter;

// sex and viewKey are spliced into the JSON unescaped, so they must not contain quotes or
// backslashes. The tint's red of 0.8 is what a later test looks for on the avatar's skin.
CatalogItem Dancer(std::string id, const char* sex, const char* viewKey) {
  CatalogItem item;
  item.ItemId = std::move(id);
  item.ItemClass = "Character";
  item.CustomData = std::string(R"({"Type":"Character","Sex":")") + sex + R"(","CharacterViewAddressable":")" +
                    viewKey + R"(","SkinColorTint":{"r":0.8,"g":0.6,"b":0.5,"a":1}})";
  return item;
}

class CharactersPairViewTest : public testing::Test {
protected:
  // Both view keys must match templates that can be instantiated, and the catalog is filled before
  // a pair is built because characters carry just their ids.
  void SetUp() override {
    ItemsCatalog::SetItems(
        std::vector<CatalogItem>{Dancer("21", "Female", "Dancers/Mira"), Dancer("22", "Male", "Dancers/Teo")});
    Marivel::Testing::RunSeconds(Marivel::Testing::FRAME);
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    pair = CharactersPairView::Build(*rect);
    pair->OnPairInitializedEvent.Add([this] { ++ready; });
    pair->OnCharacterClickedEvent.Add([this](Sexes sex) { clicks.push_back(sex); });
  }

  static std::shared_ptr<BasePlayer> Player(Sexes sex) {
    // The name and the 3 come back in the name plate as "Kim [3]".
    return std::make_shared<BasePlayer>("p1", "Kim", sex, 3, 0, std::vector<std::string>{},
                                        std::vector<BasePlayer::CharacterPtr>{},
                                        std::vector<BasePlayer::PersonnelPtr>{});
  }
  static std::shared_ptr<Character> Of(const char* id) {
    return std::make_shared<Character>(id, std::string(id) + "i");
  }

  CharactersPairView* pair = nullptr;
  int ready = 0;
  std::vector<Sexes> clicks;
};

TEST_F(CharactersPairViewTest, BuildsBothAndShowsTheRememberedStateOnTheMainAvatar) {
  // Before any Show there is no pair to remember it for.
  pair->SetIsReady(true);
  pair->Show(Player(Sexes::Male), {Of("22"), Of("21")});
  pair->SetIsReady(true);
  pair->SetNickNameVisible(true);
  // Ready, marker and name settings arrive while the build is still pending, so the view has to
  // hold them and apply them once the avatars exist.
  EXPECT_EQ(ready, 0);
  Marivel::Testing::RunSeconds(0.5f);
  EXPECT_EQ(ready, 1);
  PlayerAvatarCharacter* male = pair->Avatar(Sexes::Male);
  PlayerAvatarCharacter* female = pair->Avatar(Sexes::Female);
  // The main avatar follows the player's sex, not the order of the characters.
  EXPECT_EQ(pair->MainAvatar(), male);
  EXPECT_TRUE(male->IsInitialized());
  EXPECT_TRUE(female->IsInitialized());
  EXPECT_EQ(female->Avatar()->ActiveRace(), "HumanFemale");
  EXPECT_EQ(male->Avatar()->ActiveRace(), "HumanMale");
  EXPECT_FLOAT_EQ(female->Avatar()->GetColor(platform::avatar::DynamicAvatar::SKIN_COLOR)->r, 0.8f);
  EXPECT_TRUE(male->ReadyInLobbyMarker()->ActiveSelf());
  EXPECT_FALSE(female->ReadyInLobbyMarker()->ActiveSelf());
  // The marker hangs above the head.
  Marivel::Testing::RunSeconds(Marivel::Testing::FRAME);
  EXPECT_GT(male->ReadyInLobbyMarker()->transform()->Position().y,
            male->Avatar()->Bone(platform::avatar::HumanBone::Head)->Position().y);
  EXPECT_TRUE(male->PlayerNameText()->gameObject()->ActiveSelf());
  EXPECT_EQ(male->PlayerNameText()->Text(), "Kim [3]");
  // Both are drawn inside the panel, side by side.
  EXPECT_LT(female->Avatar()->FrameHorizontal(), male->Avatar()->FrameHorizontal());

  pair->Deinit();
  EXPECT_EQ(pair->Player(), nullptr);
  EXPECT_FALSE(male->IsInitialized());
}

TEST_F(CharactersPairViewTest, OnlyAMaleDancer) {
  pair->Show(Player(Sexes::Female), {Of("22")});
  Marivel::Testing::RunSeconds(0.5f);
  EXPECT_EQ(ready, 1);
  // With no female character in the list, her avatar object is switched off instead of being
  // built.
  EXPECT_FALSE(pair->Avatar(Sexes::Female)->gameObject()->ActiveSelf());
  EXPECT_TRUE(pair->Avatar(Sexes::Male)->IsInitialized());
  // A female player's main avatar is the female one, even hidden; no sex counts as male.
  EXPECT_EQ(pair->MainAvatar(), pair->Avatar(Sexes::Female));
  pair->Show(Player(Sexes::None), {Of("22")});
  EXPECT_EQ(pair->MainAvatar(), pair->Avatar(Sexes::Male));
}

TEST_F(CharactersPairViewTest, PressesReportOnceHoweverOftenShown) {
  pair->Show(Player(Sexes::Male), {Of("21"), Of("22")});
  pair->Show(Player(Sexes::Male), {Of("21"), Of("22")});
  // Calls the listener directly, before any time has run, so presses are already wired up when
  // Show returns. Handlers added again by the second Show would give two entries here.
  pair->Avatar(Sexes::Female)->Avatar()->gameObject()->GetComponent<ClickListener>()->OnMouseDown();
  EXPECT_EQ(clicks, std::vector<Sexes>{Sexes::Female});
  // The second Show restarted the build: one pair ready, not two.
  Marivel::Testing::RunSeconds(0.5f);
  EXPECT_EQ(ready, 1);
}

} // namespace

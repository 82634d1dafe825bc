/*
 * Tests a row that shows one player with a toggle, and reports toggle changes together with that
 * player. The fixture builds the row, connects to its event and collects the player ids and
 * states; the test then shows two players in turn, toggles, and hides the row.
 */
#include "multiplayer/rooms/MultiplayerDancerView.h"

#include "engine/core/GameObject.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/players/BasePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {
namespace {

struct Dancer : BasePlayer {
  explicit Dancer(const std::string& id) : BasePlayer(id, "Dancer " + id, Sexes::Male, 7, 0, {}, {}, {}) {}
};

class MultiplayerDancerViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A tab-separated table with one key. The {0} is filled with the player's level, so the 7
    // given by Dancer reads "Level 7".
    Localization::LocalizationManager::SetLocalizationFileData("KEYS\tEnglish\nDANCER_VIEW_LEVEL\tLevel {0}");
    engine::GameObject* root = engine::GameObject::Create("Row");
    root->SetActive(false);
    toggle = engine::GameObject::Create("Toggle", root)->AddComponent<engine::Toggle>();
    name = engine::GameObject::Create("Name", root)->AddComponent<engine::Text>();
    level = engine::GameObject::Create("Level", root)->AddComponent<engine::Text>();
    view = root->AddComponent<MultiplayerDancerView>();
    view->SetParts(nullptr, name, level);
    view->SetToggle(toggle);
    view->SetObjectToHide(root);
    root->SetActive(true);
    connection = view->OnIsSelectedChangedEvent.Connect([this](const std::shared_ptr<BasePlayer>& player, bool isOn) {
      changes.emplace_back(player->PlayerId(), isOn);
    });
  }

  engine::Toggle* toggle = nullptr;
  engine::Text* name = nullptr;
  engine::Text* level = nullptr;
  MultiplayerDancerView* view = nullptr;
  std::vector<std::pair<std::string, bool>> changes;
  engine::Connection connection;
};

TEST_F(MultiplayerDancerViewTest, EveryToggleChangeOfTheShownRowIsReportedOnce) {
  view->Show(std::make_shared<Dancer>("a"));
  view->Show(std::make_shared<Dancer>("b")); // shown again: still one listener
  EXPECT_EQ(name->GetText(), "Dancer b");
  EXPECT_EQ(level->GetText(), "Level 7");
  view->SetIsOn(true);
  view->SetIsOn(false);
  EXPECT_FALSE(view->IsOn());
  // Two entries, both for b: a listener left over from the first Show would add more, and a stale
  // player would put "a" here.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"b", true}, {"b", false}}));

  view->Hide();
  // Set on the toggle itself and not through the view. It was off before, so this is a real change
  // that a remaining listener would report.
  toggle->SetIsOn(true);
  EXPECT_EQ(changes.size(), 2u) << "a hidden row reports nothing";
}

} // namespace
} // namespace Marivel

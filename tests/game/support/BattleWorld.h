#pragma once

#include "dancers/controllers/IBotPlayer.h"
#include "dancers/views/DancerViewTemplate.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/GameMode.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "tests/progression/CatalogTestData.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The world the whole-battle tests share, as the game has it after start-up: one catalog dancer,
// the player's account, bots and the application state of a story battle.
namespace Marivel::Testing {

// A bot of difficulty Medium1 with a fixed seed; its id is "Bot-" + name.
class TestBot : public BasePlayer, public Dancers::IBotPlayer {
public:
  TestBot(const std::string& name, std::int32_t seed) : BasePlayer(name), seed(seed) { SetPlayerId("Bot-" + name); }
  bool IsBot() const override { return true; }
  BotDifficultyLevel DifficultyLevel() const override { return BotDifficultyLevel::Medium1; }
  std::int32_t RandomSeed() const override { return seed; }

private:
  std::int32_t seed = 0;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Catalog dancer "100": attribute level 20 everywhere (skill ×1), the not-miss ability, the
// headless battle dancer view.
inline void UseTestDancerCatalog() {
  Dancers::DancerViewTemplate::Register();
  const std::string attributes = R"({"skill":20,"technique":20,"endurance":20,"speed":20,"power":10})";
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Entry("100", "Character",
            R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"NotMiss","DanceType":"HipHop",
          "CharacterViewAddressable":"Dancers/BattleDancer",
          "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":)" +
                attributes + "}]}")});
}

// A player with one picked dancer of the test catalog.
template <typename Player>
void GiveTestDancer(Player& player, const std::string& instanceId) {
  player.Characters.push_back(std::make_shared<Character>("100", instanceId));
  player.CurrentCharacters = {instanceId};
}

inline std::shared_ptr<PlayerAccount> MakeTestAccount(const std::string& playerId) {
  auto account = std::make_shared<PlayerAccount>("Dancer");
  account->SetPlayerId(playerId);
  GiveTestDancer(*account, "dancer-1");
  return account;
}

inline std::shared_ptr<TestBot> MakeTestBot(const std::string& name, std::int32_t seed, const std::string& dancerId) {
  auto bot = std::make_shared<TestBot>(name, seed);
  GiveTestDancer(*bot, dancerId);
  return bot;
}

// The application state of a story battle of `stageId` in the HipHop dance scene, registered:
// 100 dance HP (a miss costs 8, a bad 4, a perfect gives 1 back), QTE files read from qteRoot.
inline std::shared_ptr<Application::ApplicationManager>
RegisterStoryBattleState(std::shared_ptr<PlayerAccount> account, int stageId,
                         std::vector<std::shared_ptr<BasePlayer>> bots, const std::string& qteRoot) {
  auto app = std::make_shared<Application::ApplicationManager>(std::move(account), Application::ApplicationSettings{},
                                                               nullptr);
  app->CurrentGameMode = GameMode::Story;
  app->StageId = stageId;
  app->DanceScene = Application::ApplicationScenes::HipHop;
  app->MultiplayerPlayers = std::move(bots);
  app->SetHPSettings(R"({"RestorePrice":{"Name":"HC","Amount":5},"Levels":[{"Level":0,"MaxDanceHP":100,
      "MarkerDamages":[{"Rating":"Miss","Damage":8},{"Rating":"Bad","Damage":4},{"Rating":"Perfect","Damage":-1}]}]})");
  DownloadLevelsSettings download;
  download.QTERootUrl = "file://" + qteRoot;
  app->SetDownloadLevelsSettings(download);
  Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(app);
  return app;
}

} // namespace Marivel::Testing

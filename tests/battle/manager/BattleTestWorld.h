/*
 * Sets up the shared state that battle tests start from and steps the engine until a condition
 * holds. SetUp must run before Build, because it makes the account and the bot player that Build
 * hands to the manager, and it registers the services in the container. A test may change the
 * level, the scripted controllers or the fakes between the two calls. Build then makes a
 * dispatcher and a manager around the same level object, and RunUntil ticks the engine so that the
 * timers of the battle can fire.
 */
#pragma once

// A single-player battle built by hand over the fakes: the registered services a battle scene
// would have (combo, Showtime, dance HP, music player) and a level with a few events.

#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/hp/HPSettings.h"
#include "battle/manager/SinglePlayerBattleManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/music/AudioPlayer.h"
#include "battle/abilities/AbilityLoader.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/dancers/CharacterAbilities.h"
#include "tests/progression/CatalogTestData.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/battle/manager/BattleFakes.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::FlowTesting {

// The defaults suit tests that care about type and timing alone: one second of life, a score of
// 100 and one life. The index is passed by the caller, since the ability mark depends on it.
inline EventModelPtr MakeEvent(int index, EventTypes type, float spawnDelay, float lifeTime = 1.0f) {
  return std::make_shared<EventModel>(index, type, spawnDelay, lifeTime, 0.0f, 100.0f, engine::Vector2{},
                                      engine::Vector2{}, 0, 0, 0, 0, 1, 0.0f, false);
}

// Full HP 100; a Miss takes 40, a Bad 10.
inline HPSettings TestHPSettings() {
  // With these numbers two Misses leave 20 of the 100 points, so a third costs more than is left,
  // while ten Bads use up exactly the full amount.
  HPSettings settings;
  HPLevelSettings level;
  level.Level = 0;
  level.MaxDanceHP = 100;
  level.MarkerDamages = {{EventRating::Miss, 40}, {EventRating::Bad, 10}};
  settings.Levels = {level};
  return settings;
}

// A dancer of the catalog with attribute level 20 in every family (skill multiplier 1) and the
// not-miss ability; every Story or Diror Udezez dancer has a dance type and an ability.
inline void SetUpDancerCatalog() {
  CharacterAbilities::SetLoader([](const std::string& name) { return AbilityLoader::Load(name); });
  const std::string attributes = R"({"skill":20,"technique":20,"endurance":20,"speed":20,"power":10})";
  // The JSON is cut open at each family so that the same attribute block goes in three times.
  // HipHop is the one dance type listed, and it matches the DanceType that SetUp gives the level;
  // change both together.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Testing::Entry(
      "100", "Character",
      R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"NotMiss","DanceType":"HipHop",
          "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":)" +
          attributes + R"(,"waterfallAttributes":)" + attributes + R"(,"reflectAttributes":)" + attributes + "}]}")});
}

struct BattleTestWorld {
  BattleWorld world;
  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<AudioPlayer> music;
  std::shared_ptr<DanceHPManager> hp;
  std::shared_ptr<GameLevel> level = std::make_shared<GameLevel>();
  std::shared_ptr<Testing::ScriptedController> local = std::make_shared<Testing::ScriptedController>("Player1");
  std::shared_ptr<Testing::ScriptedController> bot = std::make_shared<Testing::ScriptedController>("Bot1");
  std::shared_ptr<BasePlayer> botPlayer;
  std::shared_ptr<EventsDispatcher> dispatcher;
  std::shared_ptr<SinglePlayerBattleManager> manager;

  void SetUp() {
    engine::Debug::SetEnabled(true);
    using Common::Container::ContainerManager;
    // The local ScriptedController carries the same id, and tests ask the battle stats for
    // "Player1", so these strings have to stay equal.
    account = std::make_shared<PlayerAccount>("Player1");
    account->SetPlayerId("Player1");
    SetUpDancerCatalog();
    // Item id "100" is the catalog entry made just above, and the instance id "dancer-1" is what
    // CurrentCharacters selects on the next line.
    account->Characters.push_back(std::make_shared<Character>("100", "dancer-1"));
    account->CurrentCharacters = {"dancer-1"};
    app = std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr);
    app->CurrentGameMode = GameMode::Story;
    ContainerManager::AddOrReplace<Application::ApplicationManager>(app);
    world.Install();
    ContainerManager::AddOrReplace<ComboManager>(std::make_shared<ComboManager>());
    ContainerManager::AddOrReplace<ShowtimeManager>(std::make_shared<ShowtimeManager>(nullptr, nullptr));
    hp = std::make_shared<DanceHPManager>(TestHPSettings(), 1, world.ui);
    ContainerManager::AddOrReplace<DanceHPManager>(hp);
    engine::GameObject* musicObject = engine::GameObject::Create("Music");
    music = std::make_shared<AudioPlayer>(musicObject->AddComponent<engine::AudioSource>());
    ContainerManager::AddOrReplace<AudioPlayer>(music);

    botPlayer = std::make_shared<BasePlayer>("Bot1");
    botPlayer->SetPlayerId("Bot1");

    level->Id = 5;
    level->QTEType = QTEType::Bubble;
    level->DanceType = DanceType::HipHop;
    level->LetterToPass = RatingLetters::C;
    level->Dispersions = {
        {RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}, {RatingLetters::A, 0.7f}, {RatingLetters::S, 0.85f}};
    level->StageMusicInfo.Artist = "Marivel Crew";
    level->StageMusicInfo.Name = "Block Party";
    // At 120 beats a minute one beat lasts 60 / 120 = 0.5 s, which is the period the slot row is
    // expected to receive when the music starts.
    level->StageMusicInfo.Bpm = 120;
    level->StageMusicInfo.Clip = "Music/HipHop_Block_Party";
    // These two durations fix the intro timeline. A panel that opens at 4.5 s hides at 8.5 s, and
    // the camera intro then runs until 11.5 s. Changing either one moves the times that timeline
    // tests wait for.
    world.ui->info.shownTime = 4.0f;
    world.camera->startDuration = 3.0f;
  }

  // Makes and registers the battle over `events`, the local player and one bot.
  SinglePlayerBattleManager& Build(std::vector<EventModelPtr> events) {
    // The level is shared and not copied here, so a test can still change fields such as
    // LetterToPass after Build and the manager sees it. A second Build replaces the dispatcher and
    // manager held here without calling Dispose, so a test that wants the first battle ended does
    // that itself.
    dispatcher = std::make_shared<EventsDispatcher>(std::move(events), level);
    manager = std::make_shared<SinglePlayerBattleManager>(
        dispatcher, level, BattleManager::Players{{account, local}, {botPlayer, bot}}, nullptr, nullptr);
    // Registered under the base type, so lookups for BattleManager find this single-player one.
    Common::Container::ContainerManager::AddOrReplace<BattleManager>(manager);
    return *manager;
  }

  // Runs frames until `done` holds or `seconds` of real time have passed.
  template <typename Pred>
  static bool RunUntil(Pred done, float seconds, float step = 0.05f) {
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // With 1 s and the default step this gives about 20 frames, and the check after the loop
    // covers the last of them.
    for (float t = 0.0f; t < seconds; t += step) {
      if (done()) {
        return true;
      }
      engine::Engine::Tick(step);
    }
    return done();
  }
};

} // namespace Marivel::FlowTesting

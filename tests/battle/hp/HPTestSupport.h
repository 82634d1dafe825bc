#pragma once

// The scene and services of the out-of-HP dialogs: a dialog manager with the generic popups and
// the restore dialog, the English table, a local account with a wallet, and a backend whose
// answers the test gives.

#include "battle/hp/RestoreHPPopup.h"
#include "battle/services/BattlePorts.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Marivel::Testing {

class FakeBattleBackend : public IBattleBackend {
public:
  void CompleteLevel(int, RatingLetters, GameMode, const std::vector<int>&,
                     std::function<void(std::vector<GameLevelReward>)>, Failure onFailure) override {
    onFailure("not in these tests");
  }
  void TryRestoreHP(std::function<void(bool)> onAnswer, Failure onFailure) override {
    ++restoreCalls;
    answer = std::move(onAnswer);
    failure = std::move(onFailure);
  }
  int restoreCalls = 0;
  std::function<void(bool)> answer;
  Failure failure;
};

class FakeAccountRefresh : public IAccountRefresh {
public:
  void RefreshInventoryAndCurrencies(std::function<void()> onDone, Failure) override {
    ++inventoryRefreshes;
    if (onDone) onDone();
  }
  void RefreshUserExperienceAndLevel(std::function<void()> onDone, Failure) override {
    if (onDone) onDone();
  }
  int inventoryRefreshes = 0;
};

class HPDialogsFixture : public testing::Test {
protected:
  void SetUp() override {
    std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Localization/English.tsv");
    std::stringstream text;
    text << file.rdbuf();
    Localization::LocalizationManager::SetLocalizationFileData(text.str());

    dialogs = dialogtest::MakeDialogManager();
    RestoreHPPopup::RegisterTemplate();

    account = std::make_shared<PlayerAccount>("Dancer");
    account->SetCurrencies({{"HC", 12}, {"SC", 300}}, {});
    Common::Container::ContainerManager::AddOrReplace(
        std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
    // The application state switches the log off outside debug builds; the tests read it.
    engine::Debug::SetEnabled(true);

    BattlePorts ports;
    ports.Backend = backend;
    ports.AccountRefresh = refresh;
    ports.Menus = std::make_shared<Market>(*this);
    BattlePorts::Set(ports);
  }

  static std::string Text(const char* key) { return Localization::LocalizationManager::GetLocalizedString(key); }
  DialogManager* dialogs = nullptr;
  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<FakeBattleBackend> backend = std::make_shared<FakeBattleBackend>();
  std::shared_ptr<FakeAccountRefresh> refresh = std::make_shared<FakeAccountRefresh>();
  bool marketAvailable = true;
  // The menus port of these tests: a market that opens unless told otherwise.
  struct Market : IBattleMenus {
    explicit Market(HPDialogsFixture& fixture_) : fixture(fixture_) {}
    bool OpenMarketPopup(std::function<void()> onBack) override {
      if (!fixture.marketAvailable) return false;
      fixture.marketBack = std::move(onBack);
      return true;
    }
    HPDialogsFixture& fixture;
  };
  std::function<void()> marketBack;
};

} // namespace Marivel::Testing

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/profile/ProfilePageTutorial.h"
#include "menus/profile/ProgressBar.h"
#include "menus/topbar/IExperienceBarView.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {
class BuffInventoryItem;
class PlayerAccount;
} // namespace Marivel

namespace Marivel::MainMenu {

// The account page: name, level, avatar, experience, the player's id, the wallet and the four
// boosters, with the change-name and change-avatar actions.
class ProfileTabContentView : public Scripts::GUI::Tabs::TabContentView {
public:
  using BoosterCell = Common::GUI::BaseTargetViewer<std::shared_ptr<BuffInventoryItem>>;
  // Builds one booster cell of the layout (the game's booster tile).
  using BoosterCellBuilder =
      std::function<BoosterCell*(engine::GameObject& parent, const std::string& name, engine::Vector2 position)>;
  using Done = std::function<void()>;
  // The backend calls the page makes; the backend's user manager unless a test replaces them.
  using AvatarUpdate = std::function<void(std::string url, Done callback, Done errorCallback)>;
  using NameSave = std::function<void(Done callback)>;

  static constexpr const char* TEMPLATE = "ProfileTabContent";
  static constexpr const char* CURRENCY_TEMPLATE = "ProfileCurrencyView";
  static constexpr int NAME_LIMIT = 12;
  static void BuildTemplate(engine::GameObject& root, const BoosterCellBuilder& boosterCell,
                            const GUI::ExperienceBarBuilder& experienceBar = {});
  // The currency cell the wallet row is spawned from. Idempotent.
  static void RegisterCurrencyTemplate();

  void Show(const std::any& value) override;
  void Hide() override;
  void TabSelected() override;

  // The catalog dancers' icon keys, in catalog order, each once.
  static std::vector<std::string> AvatarAddressables();
  void ChangeName();
  void ChangeAvatar();
  void OnAvatarChosen(const std::string& address);

  void SetBackend(AvatarUpdate avatarUpdate, NameSave nameSave);
  engine::Text* NameText() const { return nameText.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  engine::Text* PlayFabIdText() const { return playFabIdText.Get(); }
  engine::Image* Avatar() const { return avatar.Get(); }
  engine::Button* ChangeNicknameButton() const { return changeNicknameButton.Get(); }
  engine::Button* ChangeAvatarButton() const { return changeAvatarButton.Get(); }
  Common::GUI::ViewSpawner* CurrencySpawner() const { return currencySpawner.Get(); }
  BoosterCell* Booster(std::size_t index) const;

protected:
  void OnDestroy() override;

private:
  void RefreshName();
  void LoadAvatar();
  void StopListening();

  engine::Ref<engine::Text> nameText, levelText, playFabIdText;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Component> experienceBar;
  engine::Ref<Common::GUI::ViewSpawner> currencySpawner;
  engine::Ref<engine::Button> changeNicknameButton, changeAvatarButton;
  engine::Ref<BoosterCell> missBuff, perfectBuff, scoreBuff, comboBuff;
  std::shared_ptr<PlayerAccount> account;
  AvatarUpdate updateAvatar;
  NameSave saveName;
  bool listening = false;
  ProfilePageTutorial tutorial{25, 26};
  engine::LifeToken life;
};

} // namespace Marivel::MainMenu

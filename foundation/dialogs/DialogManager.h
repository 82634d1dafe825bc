#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/Event.h"
#include "foundation/common/TypeName.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/dialogs/IDialog.h"
#include "foundation/dialogs/IDialogAccount.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ui/BaseViewer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Marivel {

class WarningPopupView;
class ConfirmationPopup;
class CountDownPopup;
class InputFieldDialog;
class NoInternetConnectionPopup;
class ClickPreventerPopup;

// Dialogs of the upper layers. Their openers below are templates defaulting to these classes, so
// foundation compiles without them and each opener is compiled where its dialog is known.
class RestoreHPPopup;
class EventTutorialWindowView;
class PauseMenuPopup;
class LiveSettingsDialog;
class SettingsDialog;
class CheatsDialog;
class DailyRewardsPopup;
class MarketPopup;
class ReceivedItemsPopup;
class ItemsDescriptionPopup;
class ItemsProbabilitiesPopup;
class QuestsWindowPopup;
class PostMatchRewardsPopup;
class AdditionalLevelRewardsPopup;
class UnlockDanceValleyChapterPopup;
class ImageSelectionPopup;
class ReceivedNotificationPopup;
class CharacterLevelingResultPopup;
class QualificationUpPopup;
class PersonnelSelectionPopup;
class FriendsListPopup;
class MultiplayerLeaderboardPopup;
class MultiplayerRewardsPopup;
class MultiplayerChoicePopup;
class RoomCreationPopup;
class ModeSelectionPopup;
class SongSelectionPopup;

// The one persistent service that makes dialogs from their templates ("Dialogs/<ClassName>"),
// stacks them per sorting layer from `defaultDialogSortingOrder`, lists the open ones and destroys
// them when they close. A dialog whose template is not registered is not opened: its opener logs
// an error and returns null, and nothing is left on screen.
class DialogManager : public Common::GUI::BaseViewer, public Common::Container::IContainerItem {
public:
  static constexpr const char* PATH = "Dialogs";
  using Action = std::function<void()>;

  Common::Event<>& OnDialogClosedEvent() { return onDialogClosedEvent; }
  int CountOpenDialogs() const { return static_cast<int>(openedDialogs.size()); }
  void SetCanvas(engine::Canvas* value) { canvas = value; }
  void SetDialogParent(engine::Transform* value) { dialogParent = value; }
  void SetDefaultDialogSortingOrder(int value) { defaultDialogSortingOrder = value; }
  // The account and backend behind the friend-request flow and the energy warning.
  void SetAccount(std::shared_ptr<IDialogAccount> value) { account = std::move(value); }

  // UI camera from ApplicationManager (when registered), plane distance 20, registers itself and
  // survives scene loads.
  void Initialize();

  std::type_index ItemType() const override { return std::type_index(typeid(DialogManager)); }
  // Destroys the manager's object and every dialog still open.
  void Dispose() override;

  template <typename T>
  T* SpawnDialogTemplate() {
    engine::GameObject* copy = SpawnDialogObject(DialogClassName<T>());
    if (copy == nullptr) {
      return nullptr;
    }
    T* dialog = copy->GetComponent<T>();
    if (dialog == nullptr) {
      engine::Debug::LogError("DialogManager: template of " + DialogClassName<T>() + " has no " + DialogClassName<T>() +
                                  " component; it is not opened",
                              this);
      engine::Object::DestroyImmediate(copy);
      return nullptr;
    }
    Stack(*copy, dialog);
    return dialog;
  }
  // The first open dialog, in opening order, whose object carries T.
  template <typename T>
  T* GetDialog() const {
    for (const auto& entry : openedDialogs) {
      if (entry && entry->gameObject() != nullptr) {
        if (T* found = entry->gameObject()->template GetComponent<T>()) {
          return found;
        }
      }
    }
    return nullptr;
  }
  // Unlists and destroys the dialog, then raises OnDialogClosedEvent; a dialog that is not listed
  // (already closed) is left alone and raises nothing.
  void Close(engine::GameObject* dialog);
  // Newest first, each through its own Close.
  void CloseAllOpenedDialogs();

  // Generic popups.
  WarningPopupView* OpenWarningPopupView(const std::string& title, const std::string& text, const std::string& okText,
                                         const std::string& cancelText, bool canCloseByOverlay, bool autoClose,
                                         Action okAction, Action cancelAction);
  WarningPopupView* OpenWarningPopupView(const std::string& title, const std::string& text, bool canCloseByOverlay,
                                         bool autoClose, Action okAction = nullptr, Action cancelAction = nullptr);
  // {0} the required amount, {1} the energy's localized resource name, {2} the player's balance.
  template <Common::NamedEnum E>
  WarningPopupView* OpenNotEnoughEnergyWarningPopup(E energyType, int requiredAmount) {
    std::string name = Common::EnumName(energyType);
    return OpenNotEnoughEnergyWarning(name, Localization::LocalizationManager::GetLocalizedResourceName(energyType),
                                      requiredAmount);
  }
  ConfirmationPopup* OpenConfirmationPopup(const std::string& title, const std::string& message,
                                           const std::string& yesText, const std::string& noText, Action yesAction,
                                           Action noAction);
  ConfirmationPopup* OpenConfirmationPopup(const std::string& title, const std::string& message, Action yesAction,
                                           Action noAction = nullptr);
  InputFieldDialog* OpenInputFieldPopup(const std::string& title, const std::string& message,
                                        const std::string& inputFieldDefaultText,
                                        std::function<void(const std::string&)> confirmAction, Action cancelAction,
                                        int characterLimit, std::string confirmText, std::string cancelText);
  CountDownPopup* OpenCountDownPopup(int seconds, Action action);
  NoInternetConnectionPopup* OpenNoInternetConnectionPopup(Action action);
  ClickPreventerPopup* OpenClickPreventerPopup();
  ClickPreventerPopup* OpenClickPreventerPopup(engine::Color color);
  // A blocker for the screen behind the dialogs: the dialogs already open stay above it and take
  // their presses (a screen's own animation must not lock a popup that came up before it).
  ClickPreventerPopup* OpenClickPreventerPopupUnderOpenDialogs();

  // Dialogs of the battle, HUD, menus, character menu and multiplayer.
  template <typename TDialog = RestoreHPPopup, typename TPrice>
  TDialog* OpenRestoreHPPopup(const TPrice& price, Action yesAction, Action noAction) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(price, std::move(yesAction), std::move(noAction)); });
  }
  template <typename TDialog = EventTutorialWindowView, typename TData>
  TDialog* OpenEventTutorialWindowView(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = PauseMenuPopup>
  TDialog* OpenPauseMenuPopup(Action unpauseAction, Action restartAction, Action quitAction) {
    return SetUp<TDialog>([&](TDialog& d) {
      d.OnUnpauseButtonClickedEvent().Add(std::move(unpauseAction));
      d.OnRestartButtonClickedEvent().Add(std::move(restartAction));
      d.OnQuitButtonClickedEvent().Add(std::move(quitAction));
    });
  }
  template <typename TDialog = LiveSettingsDialog>
  TDialog* OpenLiveSettingsDialog() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = SettingsDialog>
  TDialog* OpenSettingsDialog() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = CheatsDialog>
  TDialog* OpenCheatsPopup() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = DailyRewardsPopup>
  TDialog* OpenDailyRewardsPopup() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = MarketPopup>
  TDialog* OpenMarketPopup(bool showHomeButton) {
    return SetUp<TDialog>([&](TDialog& d) { d.SetHomeButtonActive(showHomeButton); });
  }
  // `message` is a localization key.
  template <typename TDialog = ReceivedItemsPopup, typename TItems>
  TDialog* OpenReceivedItemsPopup(const std::string& message, const TItems& itemsIds) {
    return SetUp<TDialog>([&](TDialog& d) {
      d.SetMessageText(message);
      d.Initialize(itemsIds);
    });
  }
  template <typename TDialog = ItemsDescriptionPopup, typename TItems>
  TDialog* OpenItemsDescriptionPopup(const std::string& title, const TItems& itemsIds, Action okAction) {
    return SetUp<TDialog>([&](TDialog& d) {
      d.Initialize(typename TDialog::DataType{itemsIds, title, std::move(okAction)});
    });
  }
  template <typename TDialog = ItemsProbabilitiesPopup, typename TData>
  TDialog* OpenItemsProbabilitiesPopup(const TData& dropProbabilities) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(dropProbabilities); });
  }
  template <typename TDialog = QuestsWindowPopup, typename TData>
  TDialog* OpenQuestsWindowPopup(const TData& quests) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(quests); });
  }
  template <typename TDialog = PostMatchRewardsPopup, typename TData>
  TDialog* OpenPostMatchRewardsPopup(const TData& rewards) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(rewards); });
  }
  template <typename TDialog = AdditionalLevelRewardsPopup, typename TData>
  TDialog* OpenAdditionalLevelRewardsPopup(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = UnlockDanceValleyChapterPopup, typename TData>
  TDialog* OpenUnlockDanceValleyChapterPopup(const TData& danceValleyChapter) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(danceValleyChapter); });
  }
  template <typename TDialog = ImageSelectionPopup, typename TData>
  TDialog* OpenImageSelectionPopup(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = ReceivedNotificationPopup, typename TData>
  TDialog* OpenReceivedNotificationPopup(const TData& notificationData) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(notificationData); });
  }
  template <typename TDialog = CharacterLevelingResultPopup, typename TData>
  TDialog* OpenCharacterLevelingResultDialog(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = QualificationUpPopup, typename TData>
  TDialog* OpenQualificationUpPopup(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = PersonnelSelectionPopup, typename TCharacter, typename TPersonnelType>
  TDialog* OpenPersonnelSelectionPopup(const TCharacter& character, TPersonnelType personnelType) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(typename TDialog::DataType{character, personnelType}); });
  }
  template <typename TDialog = FriendsListPopup>
  TDialog* OpenFriendsListPopup() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = MultiplayerLeaderboardPopup>
  TDialog* OpenMultiplayerLeaderboardPopup() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = MultiplayerRewardsPopup>
  TDialog* OpenMultiplayerRewardsPopup() {
    return SpawnDialogTemplate<TDialog>();
  }
  template <typename TDialog = MultiplayerChoicePopup, typename TPrice>
  TDialog* OpenMultiplayerChoicePopup(const std::string& title, const TPrice& price) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(typename TDialog::DataType{title, price}); });
  }
  template <typename TDialog = RoomCreationPopup, typename TData>
  TDialog* OpenRoomCreationPopup(const TData& settings) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(settings); });
  }
  template <typename TDialog = ModeSelectionPopup, typename TData>
  TDialog* OpenModeSelectionPopup(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }
  template <typename TDialog = SongSelectionPopup, typename TData>
  TDialog* OpenSongSelectionPopup(const TData& data) {
    return SetUp<TDialog>([&](TDialog& d) { d.Initialize(data); });
  }

  // The short chain of dialogs around one friend request (see the account interface).
  void StartFriendRequestFlow(const std::string& friendPlayFabId, const std::string& userName);

  // The class name without its namespace: the template name under PATH.
  template <typename T>
  static std::string DialogClassName() {
    std::string name = Common::TypeName<T>();
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

protected:
  void OnDestroy() override;

private:
  template <typename TDialog, typename F>
  TDialog* SetUp(F&& setUp) {
    TDialog* dialog = SpawnDialogTemplate<TDialog>();
    if (dialog != nullptr) {
      setUp(*dialog);
    }
    return dialog;
  }
  engine::GameObject* SpawnDialogObject(const std::string& className);
  void Stack(engine::GameObject& copy, IDialog* dialog);
  // One above the newest open dialog of the layer, or the default order.
  int NextSortingOrder(int sortingLayer) const;
  WarningPopupView* OpenNotEnoughEnergyWarning(const std::string& energyTypeName, const std::string& localizedName,
                                               int requiredAmount);
  void ShowFriendWarning(const std::string& titleKey, const std::string& messageKey, const std::string& userName);

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Transform> dialogParent;
  std::vector<engine::Ref<engine::Canvas>> openedDialogs;
  int defaultDialogSortingOrder = 10;
  Common::Event<> onDialogClosedEvent;
  std::shared_ptr<IDialogAccount> account;
};

} // namespace Marivel

/*
 * Builds dialogs from templates, gives each canvas a sorting order and keeps the open ones in
 * openedDialogs, oldest first. The openers go through SetUp, which spawns and stacks the dialog
 * before its callback fills it in, so a failed spawn returns null and the callback never runs.
 * Closing normally starts at the dialog, whose own Close calls back into Close here to unlist and
 * destroy it. List entries are Refs that turn empty when their canvas is destroyed elsewhere, so
 * the code that walks the list tests them first.
 */
#include "foundation/dialogs/DialogManager.h"

#include "engine/assets/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "foundation/popups/InputFieldDialog.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/popups/WarningDialogData.h"
#include "foundation/popups/WarningPopupView.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// The manager is a scene component: the registry holds it without owning it, and the manager
// takes itself out when it is destroyed.
std::shared_ptr<DialogManager> Unowned(DialogManager* manager) {
  // The empty deleter means that holding this pointer does not keep the manager alive.
  return std::shared_ptr<DialogManager>(manager, [](DialogManager*) {});
}

} // namespace

// The canvas must be set before this runs, or the camera and plane distance are skipped. Without a
// registered ApplicationManager the canvas keeps the camera it had.
void DialogManager::Initialize() {
  if (canvas) {
    if (auto application = ContainerManager::Find<Application::ApplicationManager>()) {
      canvas->SetWorldCamera(application->UICamera());
    }
    canvas->SetPlaneDistance(20.0f);
  }
  ContainerManager::Add<DialogManager>(Unowned(this));
  // The root is what gets marked, so everything else under it survives scene loads along with the
  // manager.
  engine::GameObject* root = gameObject()->Root();
  engine::GameObject::DontDestroyOnLoad(root);
}

// Unregistering is left to OnDestroy, so it happens however the object is destroyed.
void DialogManager::Dispose() { engine::Object::Destroy(gameObject()); }

void DialogManager::OnDestroy() {
  if (auto registered = ContainerManager::Find<DialogManager>()) {
    // A second manager being destroyed must not unregister the one in use.
    if (registered.get() == this) {
      ContainerManager::Remove<DialogManager>();
    }
  }
}

engine::GameObject* DialogManager::SpawnDialogObject(const std::string& className) {
  std::string path = std::string(PATH) + "/" + className;
  if (!engine::Resources::HasTemplate(path)) {
    engine::Debug::LogError(
        "DialogManager: no template '" + path + "' for dialog " + className + "; the dialog is not opened", this);
    return nullptr;
  }
  // Without a dialog parent, dialogs hang directly under the manager's own object.
  engine::GameObject* parent = dialogParent ? dialogParent->gameObject() : gameObject();
  engine::GameObject* copy = engine::Resources::Instantiate(path, parent);
  if (copy == nullptr) {
    return nullptr;
  }
  copy->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 0.1f});
  // The plain class name is what the warnings in Stack and DialogBehaviour::Close print.
  copy->SetName(className);
  return copy;
}

void DialogManager::Stack(engine::GameObject& copy, IDialog* dialog) {
  engine::Canvas* dialogCanvas = dialog->Canvas();
  // Canvas() is null when the dialog has not taken its canvas yet, so the object itself is asked
  // before a canvas is added.
  if (dialogCanvas == nullptr) {
    dialogCanvas = copy.GetComponent<engine::Canvas>();
  }
  if (dialogCanvas == nullptr) {
    engine::Debug::LogWarning("DialogManager: dialog " + copy.GetName() + " has no canvas; one is added", this);
    dialogCanvas = copy.AddComponent<engine::Canvas>();
  }
  // The canvas sits under a parent, so it has to sort on its own for the order set below to count.
  dialogCanvas->SetOverrideSorting(engine::OverrideSorting::Yes);
  // Drops dialogs that were destroyed without going through Close, so they no longer count as
  // open.
  std::erase_if(openedDialogs, [](const engine::Ref<engine::Canvas>& entry) { return !entry; });
  // A dialog that forces its order keeps the number it came with but is still listed, so the next
  // one in its layer counts from it: after a forced 50 comes 51.
  if (!dialog->ForceCurrentCanvasOrder()) {
    dialogCanvas->SetSortingOrder(NextSortingOrder(dialogCanvas->SortingLayer()));
  }
  // Anchors at opposite corners with a zero size delta stretch the dialog over its whole parent.
  if (auto* rect = dialogCanvas->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  // Added only after the order is computed; listed earlier, the dialog would be found as the
  // newest of its layer and counted from itself.
  openedDialogs.emplace_back(dialogCanvas);
}

// Goes by the newest entry of the layer, not by the number of dialogs. With 10, 11 and 12 open,
// closing 11 makes the next one 13, while closing 12 makes it 12 again.
int DialogManager::NextSortingOrder(int sortingLayer) const {
  for (auto it = openedDialogs.rbegin(); it != openedDialogs.rend(); ++it) {
    if (*it && (*it)->SortingLayer() == sortingLayer) {
      return (*it)->SortingOrder() + 1;
    }
  }
  return defaultDialogSortingOrder;
}

void DialogManager::Close(engine::GameObject* dialog) {
  if (dialog == nullptr) {
    return;
  }
  auto listed =
      std::find_if(openedDialogs.begin(), openedDialogs.end(), [dialog](const engine::Ref<engine::Canvas>& entry) {
        // Entries match by the object holding the canvas, which TakeCanvas and Stack both look up
        // on the dialog's own object.
        return entry && entry->gameObject() == dialog;
      });
  // A dialog closed a second time is no longer listed: nothing more to destroy, but the event
  // is raised again.
  if (listed != openedDialogs.end()) {
    // Unlisted before it is destroyed, so a repeated Close in the same frame finds no entry.
    openedDialogs.erase(listed);
    engine::Object::Destroy(dialog);
  }
  // Raised last, so listeners already see the list without this dialog.
  onDialogClosedEvent.Invoke();
}

void DialogManager::CloseAllOpenedDialogs() {
  // Works on a copy because each Close erases from openedDialogs and would invalidate the
  // iterators. Dialogs that a close handler opens meanwhile are not in the copy and stay open.
  std::vector<engine::Ref<engine::Canvas>> snapshot = openedDialogs;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (!*it) {
      continue;
    }
    engine::GameObject* object = (*it)->gameObject();
    // The dialog's own Close runs its OnClose and closed event before returning here; calling the
    // manager directly would skip both.
    if (auto* dialog = object->GetComponent<IDialog>()) {
      dialog->Close();
    } else {
      Close(object);
    }
  }
}

WarningPopupView* DialogManager::OpenWarningPopupView(const std::string& title, const std::string& text,
                                                      const std::string& okText, const std::string& cancelText,
                                                      bool canCloseByOverlay, bool autoClose, Action okAction,
                                                      Action cancelAction) {
  // The callback runs inside SetUp, before this returns, so it can capture the arguments by
  // reference and move the actions out. If the spawn fails, the actions are dropped unused.
  return SetUp<WarningPopupView>([&](WarningPopupView& d) {
    d.Initialize(WarningDialogData(title, text, okText, cancelText, canCloseByOverlay, autoClose, std::move(okAction),
                                   std::move(cancelAction)));
  });
}

WarningPopupView* DialogManager::OpenWarningPopupView(const std::string& title, const std::string& text,
                                                      bool canCloseByOverlay, bool autoClose, Action okAction,
                                                      Action cancelAction) {
  return OpenWarningPopupView(title, text, "", "", canCloseByOverlay, autoClose, std::move(okAction),
                              std::move(cancelAction));
}

// Only reports the shortage: the balance is not compared with the required amount, so the caller
// decides when to open it.
WarningPopupView* DialogManager::OpenNotEnoughEnergyWarning(const std::string& energyTypeName,
                                                            const std::string& localizedName, int requiredAmount) {
  int current = account != nullptr ? account->GetEnergyAmount(energyTypeName) : 0;
  if (account == nullptr) {
    engine::Debug::LogWarning("DialogManager: no account is set; the energy warning shows a balance of 0", this);
  }
  // The argument order has to match the placeholders in the text: a cost of 5 with a balance of 3
  // passes 5, the name, then 3.
  std::string message = LocalizationManager::GetFormatLocalizedString("NOT_ENOUGH_ENERGY_POPUP_MESSAGE",
                                                                      {requiredAmount, localizedName, current});
  return OpenWarningPopupView(LocalizationManager::GetLocalizedString("NOT_ENOUGH_ENERGY_POPUP_TITLE"), message, true,
                              true);
}

ConfirmationPopup* DialogManager::OpenConfirmationPopup(const std::string& title, const std::string& message,
                                                        const std::string& yesText, const std::string& noText,
                                                        Action yesAction, Action noAction) {
  return SetUp<ConfirmationPopup>([&](ConfirmationPopup& d) {
    d.Initialize(title, message, yesText, noText, std::move(yesAction), std::move(noAction));
  });
}

ConfirmationPopup* DialogManager::OpenConfirmationPopup(const std::string& title, const std::string& message,
                                                        Action yesAction, Action noAction) {
  return OpenConfirmationPopup(title, message, LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"),
                               LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_NO"), std::move(yesAction),
                               std::move(noAction));
}

InputFieldDialog* DialogManager::OpenInputFieldPopup(const std::string& title, const std::string& message,
                                                     const std::string& inputFieldDefaultText,
                                                     std::function<void(const std::string&)> confirmAction,
                                                     Action cancelAction, int characterLimit, std::string confirmText,
                                                     std::string cancelText) {
  // An empty label asks for the localized default; both labels are taken by value so they can be
  // replaced here.
  if (confirmText.empty()) {
    confirmText = LocalizationManager::GetLocalizedString("INPUT_FIELD_POPUP_CONFIRM");
  }
  if (cancelText.empty()) {
    cancelText = LocalizationManager::GetLocalizedString("INPUT_FIELD_POPUP_CANCEL");
  }
  return SetUp<InputFieldDialog>([&](InputFieldDialog& d) {
    d.Initialize(title, message, inputFieldDefaultText, characterLimit, confirmText, cancelText,
                 std::move(confirmAction), std::move(cancelAction));
  });
}

CountDownPopup* DialogManager::OpenCountDownPopup(int seconds, Action action) {
  return SetUp<CountDownPopup>([&](CountDownPopup& d) { d.Initialize(seconds, std::move(action)); });
}

NoInternetConnectionPopup* DialogManager::OpenNoInternetConnectionPopup(Action action) {
  return SetUp<NoInternetConnectionPopup>([&](NoInternetConnectionPopup& d) { d.AddOnCloseAction(std::move(action)); });
}

ClickPreventerPopup* DialogManager::OpenClickPreventerPopup() {
  // White with zero alpha, so the blocker itself is not visible.
  return OpenClickPreventerPopup(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
}

ClickPreventerPopup* DialogManager::OpenClickPreventerPopup(engine::Color color) {
  return SetUp<ClickPreventerPopup>([&](ClickPreventerPopup& d) { d.SetColor(color); });
}

// Opens the blocker on top, then restacks the earlier dialogs over it. With dialogs at 10 and 11
// in one layer, the blocker gets 12 and they move to 13 and 14, which leaves the list as blocker,
// first, second.
ClickPreventerPopup* DialogManager::OpenClickPreventerPopupUnderOpenDialogs() {
  std::erase_if(openedDialogs, [](const engine::Ref<engine::Canvas>& entry) { return !entry; });
  // The loop below reorders openedDialogs, so it walks a copy taken before the blocker joins the
  // list.
  const std::vector<engine::Ref<engine::Canvas>> before = openedDialogs;
  ClickPreventerPopup* blocker = OpenClickPreventerPopup();
  if (blocker == nullptr) {
    return nullptr;
  }
  // The earlier dialogs move above the blocker in the order they had, as if opened after it.
  for (const engine::Ref<engine::Canvas>& entry : before) {
    engine::Canvas* canvas = entry.Get();
    // Looked up afresh each round, since the erase and push_back of the previous round shift
    // positions.
    auto listed = std::find(openedDialogs.begin(), openedDialogs.end(), entry);
    auto* dialog = canvas != nullptr ? canvas->gameObject()->GetComponent<IDialog>() : nullptr;
    // Skips canvases that are gone and dialogs no longer listed. A dialog with a forced order
    // keeps both its number and its place in the list.
    if (canvas == nullptr || listed == openedDialogs.end() ||
        (dialog != nullptr && dialog->ForceCurrentCanvasOrder())) {
      continue;
    }
    // Removed before asking for the next order, or a dialog that is the newest of its layer would
    // count from itself and climb with every call.
    openedDialogs.erase(listed);
    canvas->SetSortingOrder(NextSortingOrder(canvas->SortingLayer()));
    openedDialogs.push_back(entry);
  }
  return blocker;
}

// Takes localization keys, unlike OpenWarningPopupView, which expects finished text.
void DialogManager::ShowFriendWarning(const std::string& titleKey, const std::string& messageKey,
                                      const std::string& userName) {
  OpenWarningPopupView(LocalizationManager::GetLocalizedString(titleKey),
                       LocalizationManager::GetFormatLocalizedString(messageKey, {userName}), true, true);
}

void DialogManager::StartFriendRequestFlow(const std::string& friendPlayFabId, const std::string& userName) {
  if (account == nullptr) {
    engine::Debug::LogError("DialogManager: no account is set; the friend request is not started", this);
    return;
  }
  // A request to oneself ends silently; ids are compared without regard to case here and in the
  // list below.
  if (StringExtensions::EqualsIgnoreCase(friendPlayFabId, account->LocalPlayFabId())) {
    return;
  }
  for (const DialogFriendEntry& entry : account->Friends()) {
    if (!StringExtensions::EqualsIgnoreCase(entry.FriendPlayFabId, friendPlayFabId)) {
      continue;
    }
    // The first matching entry decides and ends the flow. Accepted is tested first, so it wins
    // over IsRequestee when both are set.
    if (entry.IsAccepted) {
      ShowFriendWarning("ALREADY_FRIENDS_POPUP_TITLE", "ALREADY_FRIENDS_POPUP_MESSAGE", userName);
    } else if (entry.IsRequestee) {
      ShowFriendWarning("ALREADY_SENT_FRIENDS_POPUP_TITLE", "ALREADY_SENT_FRIENDS_POPUP_MESSAGE", userName);
    } else {
      ShowFriendWarning("ALREADY_RECEIVED_FRIENDS_POPUP_TITLE", "ALREADY_RECEIVED_FRIENDS_POPUP_MESSAGE", userName);
    }
    return;
  }
  std::string title = LocalizationManager::GetLocalizedString("START_FRIEND_POPUP_REQUEST_TITLE");
  // The callbacks may run long after this returns. The Ref lets them notice that the manager is
  // gone, while the shared pointer keeps this account alive even if SetAccount replaces it.
  engine::Ref<DialogManager> self(this);
  std::shared_ptr<IDialogAccount> backend = account;
  // No action is passed for the "no" button, so declining sends nothing.
  OpenConfirmationPopup(
      title, LocalizationManager::GetFormatLocalizedString("START_FRIEND_POPUP_REQUEST_MESSAGE", {userName}),
      [self, backend, friendPlayFabId, userName, title] {
        if (!self) {
          return;
        }
        // Opened before the request goes out, so even an immediate answer finds it. If it cannot
        // be opened, the request is still sent.
        engine::Ref<ClickPreventerPopup> preventer(self->OpenClickPreventerPopup());
        // Every answer closes the blocker, a failed call included, so the screen stays usable.
        auto closePreventer = [preventer] {
          // May run twice, as a failed call can be re-sent and report success later; once the
          // blocker is destroyed the Ref is empty and nothing happens.
          if (preventer) {
            preventer->Close();
          }
        };
        backend->SendFriendRequest(
            friendPlayFabId,
            [self, closePreventer, title] {
              // Runs before the check on self because closing the blocker does not go through that
              // reference.
              closePreventer();
              if (self) {
                self->OpenWarningPopupView(
                    title, LocalizationManager::GetLocalizedString("START_FRIEND_POPUP_REQUEST_WAS_SENT"), true, true);
              }
            },
            [self, closePreventer, userName](std::optional<int> errorCode) {
              closePreventer();
              // No code means the call itself failed, which is logged without telling the player.
              if (!errorCode.has_value()) {
                engine::Debug::LogWarning("DialogManager: the friend request could not be sent");
                return;
              }
              // Any other error code ends here with the blocker closed and no message.
              if (*errorCode == 1183 && self) {
                self->ShowFriendWarning("ALREADY_FRIENDS_POPUP_TITLE", "ALREADY_FRIENDS_POPUP_MESSAGE", userName);
              }
            });
      });
}

} // namespace Marivel

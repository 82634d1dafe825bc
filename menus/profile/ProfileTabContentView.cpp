/*
 * Lays out the account page and keeps it in step with the account it was last shown with.
 * BuildTemplate creates the widgets and stores references to them; Show takes the account out of
 * the std::any, fills the widgets, wires the two buttons and listens for name and avatar events. A
 * change runs from a button through a popup to a backend call, whose success broadcasts an event
 * that makes the page redraw itself. Hide and OnDestroy both end the listening, which a flag keeps
 * to one registration at a time.
 */
#include "menus/profile/ProfileTabContentView.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Check.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/BroadcastedGUI.h"
#include "foundation/events/EventHolder.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/widgets/CurrencyView.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/profile/ImageSelectionData.h"
#include "menus/profile/ImageSelectionPopup.h"
#include "menus/profile/ProfileLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/wallet/WalletBalanceView.h"

#include <algorithm>

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// ChangeName completes the first step when it starts and shows the second from either callback of
// the name popup.
constexpr int CHANGE_NAME_TUTORIAL = 24;
constexpr int AFTER_NAME_TUTORIAL = 120;

Common::EventsSystem::IEventManager<BroadcastedGUI>& Gui() {
  return Common::EventsSystem::EventHolder<BroadcastedGUI>::Dispatcher();
}

engine::Button* SmallButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size, const char* captionKey) {
  // Filled in by the builder through the pointer; if it stays null, the button is returned without
  // a caption.
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, size, &caption);
  if (caption != nullptr) {
    caption->SetFontSize(30.0f);
    caption->SetText(LocalizationManager::GetLocalizedString(captionKey));
  }
  return button;
}

// Tutorials are optional here: with no manager in the container the step is skipped and the
// calling action goes on.
void ShowTutorial(int step) {
  if (const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>()) {
    tutorials->ShowTutorial(step);
  }
}

} // namespace

void ProfileTabContentView::RegisterCurrencyTemplate() {
  // BuildTemplate calls this each time a page is built, so a template that is already registered
  // is left alone.
  if (engine::TemplateRegistry::Has(CURRENCY_TEMPLATE)) {
    return;
  }
  // The builder captures nothing, so it can run long after this call has returned.
  engine::TemplateRegistry::Register(CURRENCY_TEMPLATE, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({160.0f, 70.0f});
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("UI/Profile/StatRow");
    back->SetType(engine::ImageType::Sliced);
    back->SetRaycastTarget(false);
    auto* view = root.AddComponent<GUI::CurrencyView>();
    auto* icon =
        PopupLayout::Rect(root, "Icon", {-48.0f, 0.0f}, {50.0f, 50.0f})->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    view->SetIcon(icon);
    engine::Text* amount = PopupLayout::Label(root, "Amount", {26.0f, 0.0f}, {96.0f, 50.0f}, 30.0f);
    amount->SetAlignment(engine::TextAlignment::Right);
    view->SetAmountText(amount);
  });
}

void ProfileTabContentView::BuildTemplate(engine::GameObject& root, const BoosterCellBuilder& boosterCell,
                                          const GUI::ExperienceBarBuilder& experienceBar) {
  // Registered first, so that the template name handed to the spawner further down already has a
  // builder behind it.
  RegisterCurrencyTemplate();
  ProfileLayout::PageRoot(root);
  // The component is added before its parts because each one is stored in it as soon as it is
  // made. Without a bar or booster builder the matching references stay empty, and Show and Hide
  // pass over them.
  auto* page = root.AddComponent<ProfileTabContentView>();
  // The avatar in its frame, with its change button below.
  auto* frame = PopupLayout::Rect(root, "AvatarFrame", {-380.0f, 190.0f}, {250.0f, 250.0f})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
  frame->SetSprite("UI/Profile/PictureFrame");
  frame->SetType(engine::ImageType::Sliced);
  frame->SetRaycastTarget(false);
  auto* picture = PopupLayout::Rect(*frame->gameObject(), "Avatar", {0.0f, 0.0f}, {210.0f, 210.0f})
                      ->gameObject()
                      ->AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  page->avatar = picture;
  page->changeAvatarButton =
      SmallButton(root, "ChangeAvatarButton", {-380.0f, 20.0f}, {280.0f, 80.0f}, "PROFILE_CHANGE_AVATAR");
  // Name, level, experience and id to the right of it.
  page->nameText = PopupLayout::Label(root, "NameText", {0.0f, 275.0f}, {440.0f, 70.0f}, 52.0f);
  page->nameText->SetAlignment(engine::TextAlignment::Left);
  page->changeNicknameButton =
      SmallButton(root, "ChangeNicknameButton", {360.0f, 275.0f}, {280.0f, 80.0f}, "PROFILE_CHANGE_NAME");
  page->levelText = PopupLayout::Label(root, "LevelText", {70.0f, 190.0f}, {580.0f, 56.0f}, 38.0f);
  page->levelText->SetAlignment(engine::TextAlignment::Left);
  // The bar arrives as an interface but is kept as a component reference, so it is cast here and
  // cast back in Show and Hide. A bar that is no component would be stored as null and not be
  // filled.
  if (experienceBar) {
    page->experienceBar =
        dynamic_cast<engine::Component*>(experienceBar(root, "ExperienceBar", {70.0f, 130.0f}, {580.0f, 40.0f}));
  }
  page->playFabIdText = PopupLayout::Label(root, "PlayFabIdText", {70.0f, 60.0f}, {580.0f, 50.0f}, 28.0f);
  page->playFabIdText->SetAlignment(engine::TextAlignment::Left);
  // The wallet in one row.
  engine::Text* wallet = PopupLayout::Label(root, "WalletCaption", {0.0f, -55.0f}, {1000.0f, 50.0f}, 34.0f);
  wallet->SetText(LocalizationManager::GetLocalizedString("PROFILE_WALLET"));
  engine::RectTransform* currencies = PopupLayout::Rect(root, "Currencies", {0.0f, -120.0f}, {1040.0f, 70.0f});
  auto* row = currencies->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // Six currency cells of 160 with five gaps of 12 take 1020, which fits the row's width of 1040.
  row->SetSpacing(12.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The spawner sits on the row and also targets it, so the spawned cells become children that the
  // layout group arranges.
  page->currencySpawner = currencies->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  page->currencySpawner->SetTemplate(CURRENCY_TEMPLATE);
  page->currencySpawner->SetTargetTransform(currencies);
  // The four boosters.
  engine::Text* boosters = PopupLayout::Label(root, "BoostersCaption", {0.0f, -190.0f}, {1000.0f, 50.0f}, 34.0f);
  boosters->SetText(LocalizationManager::GetLocalizedString("PROFILE_BOOSTERS"));
  if (boosterCell) {
    engine::Ref<BoosterCell>* cells[] = {&page->missBuff, &page->perfectBuff, &page->scoreBuff, &page->comboBuff};
    const char* names[] = {"MissBuff", "PerfectBuff", "ScoreBuff", "ComboBuff"};
    // The cells stand 180 apart at x = -270, -90, 90 and 270, evenly around the middle. Both
    // arrays have to keep the same order, as a name is matched to its reference by index alone.
    for (int i = 0; i < 4; ++i) {
      *cells[i] = boosterCell(root, names[i], {-270.0f + 180.0f * static_cast<float>(i), -300.0f});
    }
  }
}

ProfileTabContentView::BoosterCell* ProfileTabContentView::Booster(std::size_t index) const {
  // The order is the one BuildTemplate uses: 0 miss, 1 perfect, 2 score, 3 combo. An index of 4 or
  // more gives null, and so does a cell that was not built.
  const engine::Ref<BoosterCell>* cells[] = {&missBuff, &perfectBuff, &scoreBuff, &comboBuff};
  return index < 4 ? cells[index]->Get() : nullptr;
}

// An empty function is allowed and brings back the default call to the user manager, since the
// choice is made at the time of each change.
void ProfileTabContentView::SetBackend(AvatarUpdate avatarUpdate, NameSave nameSave) {
  updateAvatar = std::move(avatarUpdate);
  saveName = std::move(nameSave);
}

void ProfileTabContentView::Show(const std::any& value) {
  TabContentView::Show(value);
  tutorial.Run();
  // The value must hold exactly a shared pointer to a PlayerAccount; other content makes the cast
  // throw std::bad_any_cast.
  account = std::any_cast<std::shared_ptr<PlayerAccount>>(value);
  MARIVEL_ASSERT(account != nullptr);
  // A null account ends the method before the widgets are filled or the events subscribed to.
  if (account == nullptr) {
    return;
  }
  RefreshName();
  // An account without an experience model is shown as level 1.
  if (engine::Text* label = levelText.Get()) {
    label->SetText(LocalizationManager::GetFormatLocalizedString(
        "PROFILE_LEVEL", {account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 1}));
  }
  LoadAvatar();
  // The bar is fed only when there is a model, while Hide disposes it in either case.
  if (auto* bar = dynamic_cast<GUI::IExperienceBarView*>(experienceBar.Get());
      bar != nullptr && account->ExperienceModel != nullptr) {
    bar->ShowExperience(account->ExperienceModel);
  }
  // Listeners are replaced, not added, so showing the page again does not make one click open two
  // popups. The handlers hold a plain pointer to the page, and Hide removes them.
  if (engine::Button* button = changeAvatarButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { ChangeAvatar(); });
  }
  if (engine::Button* button = changeNicknameButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { ChangeName(); });
  }
  if (engine::Text* label = playFabIdText.Get()) {
    label->SetText(LocalizationManager::GetFormatLocalizedString("GENERAL_PLAYER_ID", {account->PlayFabId()}));
  }
  // Show may run again without a Hide in between. Dropping the earlier registration first keeps
  // one listener per event, so a single broadcast redraws the page once.
  StopListening();
  Gui().AddListener(BroadcastedGUI::NicknameChanged,
                    Common::EventsSystem::Callback<>::Bind(this, &ProfileTabContentView::RefreshName));
  Gui().AddListener(BroadcastedGUI::AvatarChanged,
                    Common::EventsSystem::Callback<>::Bind(this, &ProfileTabContentView::LoadAvatar));
  listening = true;
  if (Common::GUI::ViewSpawner* spawner = currencySpawner.Get()) {
    using Model = std::shared_ptr<const GUI::ICurrencyModel>;
    std::vector<Model> models;
    // The wallet models are given a weak reference, so this list adds no further owner to the
    // account.
    const std::weak_ptr<PlayerAccount> owner = account;
    // The order of this list is the order of the models handed to the spawner. A currency the
    // account does not have gets no cell; for the others the type is passed on together with the
    // account, not a copy of the balance.
    for (const auto& currency : {account->HardCurrency, account->StoryCurrency, account->SocialCurrency,
                                 account->ArenaCurrency, account->TrackCurrency, account->ValleyCurrency}) {
      if (currency.has_value()) {
        models.push_back(std::make_shared<WalletBalanceView>(owner, currency->ResourceType));
      }
    }
    spawner->Spawn<Model, GUI::CurrencyView>(models);
  }
  // Fetched once and searched four times, once for each booster type.
  const auto buffs = ItemsCatalog::GetAllItemsOfType<BuffInventoryItem>();
  // The first match in catalog order wins when several items share a type. Items that are null or
  // have no custom data are skipped, because the type is read from that data.
  const auto firstOf = [&buffs](Data::TableDatabase::Records::BuffType type) -> std::shared_ptr<BuffInventoryItem> {
    for (const auto& buff : buffs) {
      if (buff != nullptr && buff->CustomData() != nullptr && buff->CustomData()->BuffType == type) {
        return buff;
      }
    }
    return nullptr;
  };
  using Data::TableDatabase::Records::BuffType;
  const std::pair<const engine::Ref<BoosterCell>*, BuffType> cells[] = {{&missBuff, BuffType::Miss},
                                                                        {&perfectBuff, BuffType::Perfect},
                                                                        {&scoreBuff, BuffType::Score},
                                                                        {&comboBuff, BuffType::Combo}};
  for (const auto& [cell, type] : cells) {
    // A type with no item in the catalog still reaches its cell, as a null item, so the cell does
    // not keep the booster of an earlier Show.
    if (BoosterCell* shown = cell->Get()) {
      shown->Show(firstOf(type));
    }
  }
}

// Called from Show, Hide and OnDestroy, in varying order and sometimes twice in a row; the flag
// turns the extra calls into no-ops.
void ProfileTabContentView::StopListening() {
  if (!listening) {
    return;
  }
  // The callbacks are bound anew from the same object and methods as in Show, because a removal
  // has to name the listener that was added. A change to one list needs the same change in the
  // other.
  Gui().RemoveListener(BroadcastedGUI::NicknameChanged,
                       Common::EventsSystem::Callback<>::Bind(this, &ProfileTabContentView::RefreshName));
  Gui().RemoveListener(BroadcastedGUI::AvatarChanged,
                       Common::EventsSystem::Callback<>::Bind(this, &ProfileTabContentView::LoadAvatar));
  listening = false;
}

// Undoes what Show started: the tutorial wait, the event listeners, the experience bar and the
// button handlers. The base class comes last, mirroring Show, where it comes first.
void ProfileTabContentView::Hide() {
  tutorial.Stop();
  StopListening();
  if (auto* bar = dynamic_cast<GUI::IExperienceBarView*>(experienceBar.Get())) {
    bar->DisposeExperience();
  }
  for (engine::Button* button : {changeAvatarButton.Get(), changeNicknameButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  TabContentView::Hide();
}

// Covers a page destroyed while still shown; otherwise the dispatcher would go on holding
// callbacks bound to a page that is gone.
void ProfileTabContentView::OnDestroy() {
  StopListening();
  TabContentView::OnDestroy();
}

void ProfileTabContentView::TabSelected() {
  Analytics::ClientAnalyticsEvent(Analytics::ClientEvents::AccountProfileTab).Send();
}

// Runs from Show and as the listener for name changes, so it checks the label and the account
// itself.
void ProfileTabContentView::RefreshName() {
  if (engine::Text* label = nameText.Get(); label != nullptr && account != nullptr) {
    label->SetText(account->PlayerName());
  }
}

// Also the listener for avatar changes: it reads the key from the account, which must therefore be
// updated before the event is broadcast.
void ProfileTabContentView::LoadAvatar() {
  engine::Image* picture = avatar.Get();
  if (picture == nullptr || account == nullptr) {
    return;
  }
  // Named by its key; the front end draws it from the art.
  picture->SetSprite(account->GetIconAddressableForAvatar());
}

std::vector<std::string> ProfileTabContentView::AvatarAddressables() {
  std::vector<std::string> addresses;
  for (const auto& dancer : ItemsCatalog::GetAllItemsOfType<CharacterInventoryItem>()) {
    const CharacterItemJson* data = dancer != nullptr ? dancer->CustomData() : nullptr;
    if (data == nullptr || data->IconAddressable.empty()) {
      continue;
    }
    // Searching the result list drops repeats while keeping catalog order: icons A, B, A give A,
    // B. A dancer with no data or an empty key is left out earlier.
    if (std::find(addresses.begin(), addresses.end(), data->IconAddressable) == addresses.end()) {
      addresses.push_back(data->IconAddressable);
    }
  }
  return addresses;
}

void ProfileTabContentView::ChangeName() {
  if (const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>()) {
    tutorials->CompleteTutorial(CHANGE_NAME_TUTORIAL, false);
  }
  const auto dialogs = ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_VOID(dialogs != nullptr && account != nullptr);
  // The popup's callbacks capture the weak account and the save function but not the page, so they
  // still work if the page is destroyed while the popup is open.
  const std::weak_ptr<PlayerAccount> owner = account;
  NameSave save =
      saveName ? saveName : NameSave([](Done done) { PlayFabUserManager::SaveNewlyCreatedAccount(std::move(done)); });
  dialogs->OpenInputFieldPopup(
      LocalizationManager::GetLocalizedString("CHANGE_NAME_POPUP_TITLE"),
      LocalizationManager::GetLocalizedString("CHANGE_NAME_POPUP_MESSAGE"), account->PlayerName(),
      [owner, save](const std::string& name) {
        const auto player = owner.lock();
        // An empty name leaves the account as it is. A usable one is set on the account at once,
        // while the event that redraws the labels waits until the save calls back.
        if (player != nullptr && !name.empty()) {
          player->SetPlayerName(name);
          save([] { Gui().Broadcast(BroadcastedGUI::NicknameChanged); });
        }
        // Outside the condition, so the tutorial moves on even when the name was empty or the
        // account is gone.
        ShowTutorial(AFTER_NAME_TUTORIAL);
      },
      [] { ShowTutorial(AFTER_NAME_TUTORIAL); }, NAME_LIMIT, "", "");
}

void ProfileTabContentView::ChangeAvatar() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_VOID(dialogs != nullptr && account != nullptr);
  // Unlike the name popup, this one calls back into the page, so the callback first checks through
  // the token that the page still exists.
  const engine::LifeToken::Watch alive = life.Watcher();
  const std::weak_ptr<PlayerAccount> owner = account;
  ImageSelectionData data(LocalizationManager::GetLocalizedString("AVATAR_SELECTION_TITLE"),
                          LocalizationManager::GetLocalizedString("AVATAR_SELECTION_CONFIRM"),
                          account->AvatarAddressable, false, AvatarAddressables(),
                          [this, alive](const std::string& address) {
                            if (alive.Alive()) {
                              OnAvatarChosen(address);
                            }
                          });
  dialogs->OpenImageSelectionPopup(data);
}

void ProfileTabContentView::OnAvatarChosen(const std::string& address) {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_VOID(dialogs != nullptr && account != nullptr);
  // Opened before the request starts, to cover the time until the backend answers.
  engine::Ref<ClickPreventerPopup> blocker(dialogs->OpenClickPreventerPopup());
  // Handed to both outcomes, so success and failure each close the popup. It holds its own copy of
  // the reference, as it runs after this method has returned, and does nothing if the popup is
  // already gone.
  const auto closeBlocker = [blocker] {
    if (ClickPreventerPopup* shown = blocker.Get()) {
      shown->Close();
    }
  };
  const std::weak_ptr<PlayerAccount> owner = account;
  // The replacement set through SetBackend is used if there is one, otherwise the user manager.
  AvatarUpdate update = updateAvatar ? updateAvatar : AvatarUpdate([](std::string url, Done done, Done failed) {
    PlayFabUserManager::UpdateUserAvatar(std::move(url), std::move(done), std::move(failed));
  });
  // The account takes the new key only after the backend reports success; a failure just closes
  // the blocker and leaves the old avatar. On success the key is stored before the broadcast,
  // because LoadAvatar reads it from the account during that event.
  update(
      address,
      [owner, address, closeBlocker] {
        if (const auto player = owner.lock()) {
          player->AvatarAddressable = address;
        }
        Gui().Broadcast(BroadcastedGUI::AvatarChanged);
        closeBlocker();
      },
      closeBlocker);
}

} // namespace Marivel::MainMenu

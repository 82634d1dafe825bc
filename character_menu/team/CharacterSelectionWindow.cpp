/*
 * Builds and runs the window where the player puts together a team of two dancers, one of each
 * sex, and picks boosters for a level. Build makes the parts once; Show hooks the buttons and
 * fills the tiles, slots and boosters. A chosen tile goes through OnCharacterSelected into the
 * slot of its dancer's sex, and a chosen slot goes through OnCharacterSlotSelected to be emptied.
 * Both keep selectedCharacters in step with the slots, then refresh the pair, start button, power
 * and projection. OnStartButton hands the outcome to subscribers.
 */
#include "character_menu/team/CharacterSelectionWindow.h"

#include "backend/friends/FriendsListLoader.h"
#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/TDB.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/MenuAccount.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/chapters/MenuTutorials.h"
#include "menus/layout/MenuLayout.h"
#include "menus/profile/IChatPanel.h"
#include "platform/tween/Tweens.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/extensions/GenericCollectionExtensions.h"

#include <algorithm>

namespace Marivel {

namespace tw = platform::tween;
using Common::Container::ContainerManager;
using Data::TableDatabase::Records::BuffType;
using Localization::LocalizationManager;
using MainMenu::MenuAccount;
using MainMenu::MenuSounds;
using MainMenu::MenuTutorials;

namespace {

// Makes the holder for a list of tiles. Only the column count is fixed, so rows grow with the
// children: 7 tiles in 3 columns make rows of 3, 3 and 1. The layout places the children itself,
// which is why ShowTiles can build each tile at position zero.
engine::RectTransform* Grid(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, int columns) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, at, size);
  auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize(SelectableCharacterView::SIZE);
  grid->SetSpacing({16.0f, 16.0f});
  grid->SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(columns);
  grid->SetChildAlignment(engine::TextAnchor::UpperLeft);
  return rect;
}

} // namespace

// Creates the window's objects in a switched-off state and stores the parts that later calls need.
// No player data is read here; that waits for Show, so the window can be built before an account
// exists.
CharacterSelectionWindow* CharacterSelectionWindow::Build(engine::GameObject& parent) {
  engine::RectTransform* rootRect = PopupLayout::Stretched(parent, "CharacterSelectionWindow");
  engine::GameObject& root = *rootRect->gameObject();
  // Hidden until shown; it wakes with its parts set.
  root.SetActive(false);
  auto* window = root.AddComponent<CharacterSelectionWindow>();
  window->SetObjectToHide(&root);
  auto* dim = PopupLayout::Stretched(root, "Background")->gameObject()->AddComponent<engine::Image>();
  dim->SetSprite("UI/Overlay");
  dim->SetColor(engine::Color{0.04f, 0.0f, 0.1f, 0.97f});
  window->titleText = PopupLayout::Label(root, "Title", {0.0f, 480.0f}, {1000.0f, 80.0f}, 52.0f);
  engine::Text* backCaption = nullptr;
  window->backButton =
      PopupLayout::ButtonWithCaption(root, "BackButton", {-780.0f, 480.0f}, {260.0f, 90.0f}, &backCaption);
  backCaption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("ROAD_BACK_BUTTON");

  MenuLayout::Caption(root, "OwnCaption", {-560.0f, 380.0f}, {660.0f, 50.0f}, 30.0f,
                      "CHARACTERSELECTIONWINDOW_OWNDANCERS");
  window->charactersParent = Grid(root, "Characters", {-560.0f, 110.0f}, {664.0f, 536.0f}, 3);
  MenuLayout::Caption(root, "FriendsCaption", {-560.0f, -190.0f}, {660.0f, 50.0f}, 30.0f,
                      "CHARACTERSELECTIONWINDOW_FRIENDSHELP");
  window->friendsParent = Grid(root, "Friends", {-560.0f, -360.0f}, {664.0f, 270.0f}, 3);

  auto* spot = PopupLayout::Rect(root, "Spotlight", {120.0f, 140.0f}, {620.0f, 560.0f})
                   ->gameObject()
                   ->AddComponent<engine::Image>();
  spot->SetSprite("Road/Spotlight");
  spot->SetRaycastTarget(false);
  // The dancers are drawn in front of the interface from a frame in screen space: the frame lives on
  // an overlay of its own that draws nothing else, shown while the window is.
  engine::GameObject* pairRoot = engine::GameObject::Create("CharacterSelectionPair");
  // This root is created without a parent, so it gets its own size, canvas and scaler instead of
  // taking them from the window.
  pairRoot->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Screen::ReferenceResolution);
  pairRoot->AddComponent<engine::Canvas>();
  auto* pairScaler = pairRoot->AddComponent<engine::CanvasScaler>();
  pairScaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  pairScaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  // A match of 1 scales by screen height alone: at twice the reference height the frame is drawn
  // twice as large, whatever the width.
  pairScaler->SetMatchWidthOrHeight(1.0f);
  // Position and size repeat those of the spotlight, so that the dancers stand in its light.
  // Change the two together.
  engine::RectTransform* frame = PopupLayout::Rect(*pairRoot, "Pair", {120.0f, 140.0f}, {620.0f, 560.0f});
  window->pairFrame = pairRoot;
  // Switching off the window's root does not reach this separate root, so Build, Show and Hide
  // each set its state themselves.
  pairRoot->SetActive(false);
  window->charactersPairView = Dancers::CharactersPairView::Build(*frame);
  // The slots stand 120 to either side of the pair's centre at x 120: the female slot at 0, the
  // male one at 240. These two keys are the only ones in the map, so SlotView finds nothing for
  // any other sex.
  for (int i = 0; i < 2; ++i) {
    const Sexes sex = i == 0 ? Sexes::Female : Sexes::Male;
    SelectableCharacterView* slot = SelectableCharacterView::Build(root, i == 0 ? "FemaleSlot" : "MaleSlot",
                                                                   {120.0f + (i == 0 ? -120.0f : 120.0f), -270.0f});
    window->characterSlotViews[sex] = slot;
  }
  window->powerText = PopupLayout::Label(root, "Power", {660.0f, -300.0f}, {460.0f, 60.0f}, 36.0f);

  // The caption and the four tiles share this parent, so Awake can show or hide them all with one
  // switch.
  engine::RectTransform* buffs = PopupLayout::Rect(root, "Boosters", {660.0f, 140.0f}, {380.0f, 420.0f});
  window->buffsPanel = buffs->gameObject();
  MenuLayout::Caption(*buffs->gameObject(), "BoostersCaption", {0.0f, 185.0f}, {380.0f, 50.0f}, 30.0f,
                      "CHARACTERSELECTIONWINDOW_BOOSTERS");
  // The two arrays are matched by index and must keep the same order and length.
  const BuffType kinds[] = {BuffType::Miss, BuffType::Perfect, BuffType::Score, BuffType::Combo};
  const char* names[] = {"MissBuff", "PerfectBuff", "ScoreBuff", "ComboBuff"};
  for (int i = 0; i < 4; ++i) {
    // The index becomes a two by two grid: 0 is at (-95, 60), 1 at (95, 60), 2 at (-95, -130) and
    // 3 at (95, -130).
    const engine::Vector2 at{(i % 2 == 0 ? -95.0f : 95.0f), (i < 2 ? 60.0f : -130.0f)};
    window->buffViews[kinds[i]] = BuffView::Build(*buffs->gameObject(), names[i], at);
  }
  engine::Text* infoCaption = nullptr;
  // The info button hangs on the root, not on the booster panel, so hiding that panel leaves it in
  // place.
  engine::Button* info =
      PopupLayout::ButtonWithCaption(root, "InfoButton", {660.0f, -130.0f}, {96.0f, 96.0f}, &infoCaption);
  infoCaption->SetText("?");
  window->infoButton = info;

  window->scoreProjectionView = ScoreProjectionView::Build(root, "ScoreProjection", {-100.0f, -490.0f});
  engine::Text* startCaption = nullptr;
  window->startButton =
      PopupLayout::ButtonWithCaption(root, "StartButton", {660.0f, -400.0f}, {400.0f, 110.0f}, &startCaption);
  // The caption is kept because Show writes it anew on each opening, depending on the game mode.
  window->startText = startCaption;
  root.SetActive(false);
  return window;
}

// With a top bar the window gives up its own title and hides the bar's player part; Show then
// sends the window title to the bar. A null value is only stored, and Show falls back to
// titleText.
void CharacterSelectionWindow::SetTopBarView(GUI::TopBarView* value) {
  topBarView = value;
  if (value == nullptr) {
    return;
  }
  if (engine::Text* title = titleText.Get()) {
    title->gameObject()->SetActive(false);
  }
  if (GUI::BarView* player = value->Bar()) {
    player->gameObject()->SetActive(false);
  }
  // The back button stays in front of the strip.
  if (engine::Button* back = backButton.Get()) {
    back->gameObject()->SetAsLastSibling();
  }
}

// Gives None for a null dancer and for one without a record or custom data. Callers need no check
// of their own, since SlotView returns null for None.
Sexes CharacterSelectionWindow::SexOf(const std::shared_ptr<Character>& character) {
  if (character == nullptr) {
    return Sexes::None;
  }
  const auto record = character->GetCharacterRecord();
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  return data != nullptr ? data->Sex : Sexes::None;
}

// Adds up the total attributes of the dancers and skips null entries: totals of 120 and 95 give
// 215, and an empty team gives 0.
int CharacterSelectionWindow::TeamPower(const std::vector<std::shared_ptr<Character>>& dancers) {
  int power = 0;
  for (const auto& dancer : dancers) {
    if (dancer != nullptr) {
      power += dancer->GetDefaultAttributes().TotalAttributes().TotalAttributes();
    }
  }
  return power;
}

// Looks the sex up without adding an entry to the map; the result is null for a sex without a
// slot, so callers must check it.
SelectableCharacterView* CharacterSelectionWindow::SlotView(Sexes sex) const {
  const auto found = characterSlotViews.find(sex);
  return found != characterSlotViews.end() ? found->second.Get() : nullptr;
}

BuffView* CharacterSelectionWindow::BuffTile(BuffType type) const {
  const auto found = buffViews.find(type);
  return found != buffViews.end() ? found->second.Get() : nullptr;
}

// Decides whether the boosters are offered. A mode listed as unlocked in the settings wins at
// once; otherwise the player's level is held against the table's requirement.
bool CharacterSelectionWindow::IsBoosterPanelOpen() const {
  const auto app = MenuAccount::App();
  if (app != nullptr) {
    const auto& unlocked = app->GetApplicationSettings().UnlockedModes;
    if (std::find(unlocked.begin(), unlocked.end(), GameMode::DanceValley) != unlocked.end()) {
      return true;
    }
  }
  using Data::TableDatabase::Tables::ModeUnlockTable;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTableDirectly<ModeUnlockTable>();
  const auto row = table != nullptr ? table->GetRecord(GameMode::DanceValley) : nullptr;
  const auto account = MenuAccount::Account();
  // Without an account or its experience model the level counts as 1, so a row that requires level
  // 5 keeps the panel closed.
  const int level = account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 1;
  // Without a rule for the mode the boosters are offered.
  return row == nullptr || level >= row->RequiredLevel();
}

// Build adds the component to an inactive root, so this runs once the window is first switched on,
// when the references read here are already set.
void CharacterSelectionWindow::Awake() {
  BaseViewer::Awake();
  if (Dancers::CharactersPairView* pair = charactersPairView.Get()) {
    pair->gameObject()->SetActive(false);
  }
  if (engine::GameObject* panel = buffsPanel.Get()) {
    panel->SetActive(IsBoosterPanelOpen());
  }
}

// Opens the window on a fresh choice: the helper is forgotten, while the tiles, slots and boosters
// are filled anew. The buttons come first, then the team, then the parts that depend on the team
// or the selected stage.
void CharacterSelectionWindow::Show() {
  BaseViewer::Show();
  if (engine::GameObject* pair = pairFrame.Get()) {
    pair->SetActive(true);
  }
  if (engine::Button* button = backButton.Get()) {
    // Listeners are removed before one is added, so opening the window again does not make one
    // click run the handler twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnBackButton(); });
  }
  if (engine::Button* button = startButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnStartButton(); });
  }
  if (engine::Button* button = infoButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnInfoButton(); });
  }
  MenuSounds::PlayEffect("Enter_Sound");
  // The helper must be cleared before ShowCharacters: RefreshCharacters reads friendsCharacter,
  // and an old one would affect the new tiles.
  askedForHelpFriend.clear();
  friendsCharacter = nullptr;
  ShowCharacters();
  ShowBuffs();
  // Needed even after ShowCharacters: with no current dancers OnCharacterSelected is not called,
  // and the button would keep its earlier state.
  RefreshStartButton();
  const auto app = MenuAccount::App();
  // Without an application the id is -1, no level is looked up and the projection is hidden.
  // RefreshProjection then skips it for as long as it stays inactive.
  const int id = app != nullptr ? app->SelectedStageId : -1;
  const auto level = id >= 0 ? LevelsDatabase::GetLevelById(id) : nullptr;
  if (ScoreProjectionView* projection = scoreProjectionView.Get()) {
    projection->gameObject()->SetActive(level != nullptr);
    if (level != nullptr) {
      projection->Show(id);
      projection->RefreshProgress(selectedCharacters);
    }
  }
  if (engine::Button* info = infoButton.Get()) {
    info->gameObject()->SetAsLastSibling();
  }
  if (engine::Text* text = startText.Get()) {
    // Only a story level with a known record puts its energy cost in the caption; in other cases
    // the plain text is used.
    if (app != nullptr && app->CurrentGameMode == GameMode::Story && level != nullptr) {
      text->SetText(LocalizationManager::GetFormatLocalizedString("CHARACTERSELECTIONWINDOW_FORMATTED_STARTBUTTONTEXT",
                                                                  {std::to_string(level->Energy)}));
    } else {
      text->SetText(LocalizationManager::GetLocalizedString("CHARACTERSELECTIONWINDOW_STARTBUTTONTEXT"));
    }
  }
  if (const auto chat = ContainerManager::Find<MainMenu::IChatPanel>()) {
    // The state is read before the chat is hidden, so that Hide brings back only a chat that was
    // open.
    wasChatShown = chat->IsShown();
    chat->Hide();
  }
  MenuTutorials::Show({17, 19});
  if (const auto tutorials = MenuTutorials::Manager()) {
    for (int id : {57, 124}) {
      if (tutorials->ShowTutorial(id)) {
        auto token = std::make_shared<int>(0);
        std::weak_ptr<Tutorial::TutorialManager> weak = tutorials;
        *token = tutorials->TutorialCompleted.Add([weak, token](int) {
          if (const auto manager = weak.lock()) {
            manager->TutorialCompleted.Remove(*token);
          }
        });
      }
    }
  }
  MenuTutorials::Show(131);
  if (GUI::TopBarView* bar = topBarView.Get()) {
    bar->SetSceneName(LocalizationManager::GetLocalizedString("CHARACTERSELECTIONWINDOW_WINDOWTITLE"));
  } else if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("CHARACTERSELECTIONWINDOW_WINDOWTITLE"));
  }
}

// Rebuilds both tile lists, empties the slots and seats the account's current dancers. The tiles
// come before the team because RefreshCharacters goes through them to set which can be chosen.
void CharacterSelectionWindow::ShowCharacters() {
  const auto account = MenuAccount::Account();
  if (account == nullptr) {
    return;
  }
  const std::string ownId = account->PlayFabId();
  // The most recent dancer is the last the player owns; a lend is never the player's own.
  std::shared_ptr<Character> mostRecent;
  std::vector<OwnedCharacter> own;
  for (const auto& dancer : account->Characters) {
    // The dancer on loan from a friend is left out of the player's own tiles.
    if (dancer != nullptr && dancer != account->CurrentFriendsCharacter) {
      own.emplace_back(ownId, dancer);
      // Overwritten on each pass, so the last owned dancer in the list remains; it stays null when
      // there is none.
      mostRecent = dancer;
    }
  }
  ShowTiles(characterViews, charactersParent.Get(), own, "CharacterView",
            mostRecent != nullptr ? mostRecent->InstanceId : "");
  std::vector<OwnedCharacter> friends;
  if (const auto toHelp = account->GetFriendsToHelp()) {
    for (const auto& helper : *toHelp) {
      // Each helper is offered through a single dancer, the strongest one. A helper for whom none
      // is found gets no tile.
      const auto best = Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions::
          GetCharacterWithHighestPower(FriendsListLoader::FriendCharacters(helper.FriendPlayFabId));
      if (best != nullptr) {
        friends.emplace_back(helper.FriendPlayFabId, best);
      }
    }
  }
  ShowTiles(friendsCharacterViews, friendsParent.Get(), friends, "FriendCharacterView", "");
  for (auto& [sex, slot] : characterSlotViews) {
    if (SelectableCharacterView* view = slot.Get()) {
      // The old subscription is dropped before the slot is emptied and filled, so a slot has at
      // most one handler of this window however often it is shown.
      if (const auto found = slotSubscriptions.find(sex); found != slotSubscriptions.end()) {
        view->OnCharacterSelectedEvent.Remove(found->second);
      }
      view->Show(std::nullopt);
      // The name is reset each time because a suffix may be added below; otherwise a second
      // opening would give "FemaleSlot_Target_Target".
      view->gameObject()->SetName(sex == Sexes::Female ? "FemaleSlot" : "MaleSlot");
    }
  }
  slotSubscriptions.clear();
  const Sexes recentSex = SexOf(mostRecent);
  // With no owned dancer the sex is None, no slot is found and neither name is marked.
  if (SelectableCharacterView* slot = SlotView(recentSex)) {
    slot->gameObject()->SetName(slot->gameObject()->GetName() + "_Target");
  }
  engine::Debug::Log("Most recent character sex: <B>" + std::string(Common::EnumName(recentSex)) + "</b>");
  selectedCharacters.clear();
  // Holds back the refresh inside OnCharacterSelected while the team is seated. The tiles and the
  // pair are then refreshed once below, not once per dancer.
  charactersNeedRefresh = false;
  for (const auto& dancer : account->GetCurrentCharacters()) {
    OnCharacterSelected(ownId, dancer);
  }
  RefreshCharacters();
  charactersNeedRefresh = true;
  for (auto& [sex, slot] : characterSlotViews) {
    // The slots are hooked last, so filling them above cannot reach OnCharacterSlotSelected and
    // take a dancer out again.
    if (SelectableCharacterView* view = slot.Get()) {
      slotSubscriptions[sex] = view->OnCharacterSelectedEvent.Add(
          [this](const std::string& owner, const std::shared_ptr<Character>& dancer) {
            OnCharacterSlotSelected(owner, dancer);
          });
    }
  }
  // Called here as well, since an empty team does not pass through OnCharacterSelected and the
  // text would keep its earlier number.
  RefreshPower();
}

// Replaces the tiles of one list with one tile for each pair, in the order given. The pairs must
// hold non-null dancers, as both callers make sure. Without a parent the list is left empty.
void CharacterSelectionWindow::ShowTiles(TileMap& views, engine::RectTransform* parent,
                                         const std::vector<OwnedCharacter>& pairs, const std::string& namePrefix,
                                         const std::string& targetInstanceId) {
  ClearTiles(views);
  if (parent == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Names are the prefix and the index, with a suffix on the targeted dancer: the third own tile
    // may be "CharacterView2_Target". An empty target id marks none, as for the friends.
    std::string name = namePrefix + std::to_string(i);
    if (!targetInstanceId.empty() && pairs[i].second->InstanceId == targetInstanceId) {
      name += "_Target";
    }
    SelectableCharacterView* tile = SelectableCharacterView::Build(*parent->gameObject(), name, {0.0f, 0.0f});
    tile->Show(pairs[i]);
    views[pairs[i].second] = tile;
    // The tile's event ends with the tile.
    tile->OnCharacterSelectedEvent.Add([this](const std::string& owner, const std::shared_ptr<Character>& dancer) {
      OnCharacterSelected(owner, dancer);
    });
  }
}

// Takes down the tiles of one list. Their events are cleared first, so nothing that happens while
// they hide or are destroyed calls back into the window.
void CharacterSelectionWindow::ClearTiles(TileMap& views) {
  for (auto& [dancer, ref] : views) {
    if (SelectableCharacterView* tile = ref.Get()) {
      tile->OnCharacterSelectedEvent.Clear();
      tile->Hide();
      engine::Object::Destroy(tile->gameObject());
    }
  }
  views.clear();
}

// Brings the tiles and the pair view in line with the slots and selectedCharacters. Callers must
// update both before calling, because the state is read afresh here.
void CharacterSelectionWindow::RefreshCharacters() {
  const auto open = [this](Sexes sex) {
    SelectableCharacterView* slot = SlotView(sex);
    // A missing slot counts as not open, so a dancer whose sex is None cannot be offered.
    return slot != nullptr && slot->IsEmpty();
  };
  for (auto& [dancer, tile] : characterViews) {
    if (tile) tile->ToggleActivate(open(SexOf(dancer)) && friendsCharacter == nullptr);
  }
  for (auto& [dancer, tile] : friendsCharacterViews) {
    if (tile) tile->ToggleActivate(open(SexOf(dancer)));
  }
  Dancers::CharactersPairView* pair = charactersPairView.Get();
  if (pair == nullptr) {
    return;
  }
  // Awake switches the pair view off, so it has to be switched on before it is given the team.
  pair->gameObject()->SetActive(true);
  pair->OnPairInitializedEvent.Remove(pairSubscription);
  engine::Ref<CharacterSelectionWindow> self(this);
  pairSubscription = pair->OnPairInitializedEvent.Add([self] {
    CharacterSelectionWindow* window = self.Get();
    if (window == nullptr) {
      return;
    }
    if (Dancers::CharactersPairView* shown = window->charactersPairView.Get()) {
      shown->OnPairInitializedEvent.Remove(window->pairSubscription);
    }
    window->pairSubscription = 0;
  });
  pair->Show(MenuAccount::Account(), selectedCharacters);
  pair->SetNickNameVisible(false);
}

// Gives each booster tile the first catalog item of its type and starts with no booster selected.
void CharacterSelectionWindow::ShowBuffs() {
  selectedBuffs.clear();
  const auto all = ItemsCatalog::GetAllItemsOfType<BuffInventoryItem>();
  for (auto& [type, ref] : buffViews) {
    BuffView* view = ref.Get();
    if (view == nullptr) {
      continue;
    }
    // Stays null when the catalog has no item of the type; the tile is still shown and hooked, and
    // OnBuffSlotSelected ignores a null item.
    std::shared_ptr<BuffInventoryItem> first;
    for (const auto& item : all) {
      const auto* data = item != nullptr ? item->CustomData() : nullptr;
      if (data != nullptr && data->BuffType == type) {
        first = item;
        break;
      }
    }
    // The earlier handler goes before a new one is added; otherwise each opening would add another
    // call per tap.
    if (const auto found = buffSubscriptions.find(type); found != buffSubscriptions.end()) {
      view->OnBuffSelectedEvent.Remove(found->second);
    }
    view->Show(first);
    buffSubscriptions[type] = view->OnBuffSelectedEvent.Add(
        [this](bool selected, const std::shared_ptr<BuffInventoryItem>& buff) { OnBuffSlotSelected(selected, buff); });
  }
}

// Keeps selectedBuffs free of duplicates: selecting a booster already in the list or deselecting
// an absent one changes nothing. Items are compared by pointer, not by id.
void CharacterSelectionWindow::OnBuffSlotSelected(bool selected, const std::shared_ptr<BuffInventoryItem>& buff) {
  if (buff == nullptr) {
    return;
  }
  const auto found = std::find(selectedBuffs.begin(), selectedBuffs.end(), buff);
  if (selected && found == selectedBuffs.end()) {
    selectedBuffs.push_back(buff);
  } else if (!selected && found != selectedBuffs.end()) {
    selectedBuffs.erase(found);
  }
}

void CharacterSelectionWindow::RefreshStartButton() {
  // A team is one dancer of each sex: the two slots filled.
  SelectableCharacterView* female = SlotView(Sexes::Female);
  SelectableCharacterView* male = SlotView(Sexes::Male);
  const bool full = female != nullptr && male != nullptr && !female->IsEmpty() && !male->IsEmpty();
  if (engine::Button* button = startButton.Get()) {
    button->SetInteractable(full);
  }
}

void CharacterSelectionWindow::RefreshPower() {
  if (engine::Text* text = powerText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString("CHARACTERSELECTIONWINDOW_POWER",
                                                                {TeamPower(selectedCharacters)}));
  }
}

// An inactive projection means that Show found no level, so there is nothing to update.
void CharacterSelectionWindow::RefreshProjection() {
  if (ScoreProjectionView* projection = scoreProjectionView.Get();
      projection != nullptr && projection->gameObject()->ActiveSelf()) {
    projection->RefreshProgress(selectedCharacters);
  }
}

// Puts a dancer into the slot of its sex, for taps on tiles as well as for the team seated by
// ShowCharacters. A null dancer or one without a slot is turned away before the team is touched.
void CharacterSelectionWindow::OnCharacterSelected(const std::string& ownerId,
                                                   const std::shared_ptr<Character>& dancer) {
  if (dancer == nullptr) {
    return;
  }
  const auto account = MenuAccount::Account();
  const Sexes sex = SexOf(dancer);
  SelectableCharacterView* slot = SlotView(sex);
  if (slot == nullptr) {
    engine::Debug::LogWarning("CharacterSelectionWindow: dancer " + dancer->InstanceId + " has no slot of its sex");
    return;
  }
  // A slot holds one dancer: one chosen before in that slot leaves the team.
  if (!slot->IsEmpty()) {
    // This is a copy, so the earlier dancer stays valid after the slot is given another. Choosing
    // the same dancer again removes it here and adds it back below, so it is not listed twice.
    const auto previous = slot->Target()->second;
    selectedCharacters.erase(std::remove(selectedCharacters.begin(), selectedCharacters.end(), previous),
                             selectedCharacters.end());
    // When the one leaving is the friend's dancer, the request for help goes too. This has to come
    // before the new owner is checked, or it would wipe out a helper just chosen.
    if (previous == friendsCharacter) {
      askedForHelpFriend.clear();
      friendsCharacter = nullptr;
    }
  }
  slot->Show(OwnedCharacter{ownerId, dancer});
  // An owner id other than the player's marks the dancer as a friend's. The ids are compared
  // without regard to case.
  if (account != nullptr && !StringExtensions::EqualsIgnoreCase(ownerId, account->PlayFabId())) {
    askedForHelpFriend = ownerId;
    friendsCharacter = dancer;
  }
  // The list keeps the order of choosing, which is also the order of the ids passed on by
  // OnStartButton.
  selectedCharacters.push_back(dancer);
  if (charactersNeedRefresh) {
    RefreshCharacters();
  }
  RefreshStartButton();
  RefreshPower();
  RefreshProjection();
  if (MenuTutorials::Complete(18)) {
    MenuTutorials::Show(59);
  }
}

// Takes the dancer out of its slot and the team. Its tile stays in the list, and the refresh
// afterwards sees the slot as open.
void CharacterSelectionWindow::OnCharacterSlotSelected(const std::string& ownerId,
                                                       const std::shared_ptr<Character>& dancer) {
  if (dancer == nullptr) {
    return;
  }
  if (!askedForHelpFriend.empty() && StringExtensions::EqualsIgnoreCase(ownerId, askedForHelpFriend)) {
    askedForHelpFriend.clear();
    friendsCharacter = nullptr;
  }
  if (MenuTutorials::Complete(17)) {
    MenuTutorials::Show(18);
  }
  // The slot must be emptied before RefreshCharacters, which asks the slots which sex is still
  // open.
  if (SelectableCharacterView* slot = SlotView(SexOf(dancer))) {
    slot->Show(std::nullopt);
  }
  selectedCharacters.erase(std::remove(selectedCharacters.begin(), selectedCharacters.end(), dancer),
                           selectedCharacters.end());
  RefreshCharacters();
  RefreshStartButton();
  RefreshPower();
  RefreshProjection();
}

// Hands over the team's instance ids, the boosters and the helper with the helper's dancer. The
// window does not close itself here; what follows is up to the subscribers.
void CharacterSelectionWindow::OnStartButton() {
  if (!onStartButtonClickedEvent.HasSubscribers()) {
    return;
  }
  std::vector<std::string> ids;
  for (const auto& dancer : selectedCharacters) {
    // Safe to read without a check because OnCharacterSelected keeps null dancers out of the list.
    ids.push_back(dancer->InstanceId);
  }
  onStartButtonClickedEvent.Invoke(ids, selectedBuffs, askedForHelpFriend, friendsCharacter);
}

void CharacterSelectionWindow::OnBackButton() {
  MenuSounds::PlayEffect("Click03_exit");
  // The window is hidden before the event, so subscribers find its tiles cleared and its tutorial
  // steps withdrawn.
  Hide();
  onBackButtonClickedEvent.Invoke();
}

// Opens a description of the boosters in the catalog. Without a dialog manager nothing is opened
// and the dancers stay in view.
void CharacterSelectionWindow::OnInfoButton() {
  const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_VOID(dialogs != nullptr);
  std::vector<std::string> ids;
  for (const auto& item : ItemsCatalog::GetAllItemsOfType(ItemType::Buff)) {
    if (item != nullptr) {
      ids.push_back(item->Item().ItemId);
    }
  }
  // The title stands as it is written.
  infoPopup = dialogs->OpenItemsDescriptionPopup("Boosters", ids, nullptr);
  // The dancers are drawn in front of every panel: they step off while the description is open.
  if (ItemsDescriptionPopup* popup = infoPopup.Get(); popup != nullptr && pairFrame.Get() != nullptr) {
    pairFrame->SetActive(false);
    // The popup holds a reference that can be checked instead of a bare pointer, as the window may
    // be gone by the time the popup closes.
    engine::Ref<CharacterSelectionWindow> self(this);
    popup->OnDialogClosedEvent().Add([self] {
      if (CharacterSelectionWindow* window = self.Get(); window != nullptr && window->pairFrame.Get() != nullptr) {
        window->pairFrame->SetActive(true);
      }
    });
  }
}

// Undoes what Show set up: tiles, booster hooks, projection, dancers and chat. The built parts
// themselves stay for the next opening.
void CharacterSelectionWindow::Hide() {
  for (engine::Button* button : {backButton.Get(), startButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  // The popup is closed before the pair frame is switched off: its closed handler switches the
  // frame on, which would otherwise leave the dancers over the next screen.
  if (ItemsDescriptionPopup* popup = infoPopup.Get(); popup != nullptr && !popup->IsClosed()) {
    popup->Close();
  }
  infoPopup = nullptr;
  if (engine::GameObject* pair = pairFrame.Get()) {
    pair->SetActive(false);
  }
  // The tiles are destroyed, not kept, since ShowCharacters builds new ones from the account on
  // the next opening.
  ClearTiles(characterViews);
  ClearTiles(friendsCharacterViews);
  if (Dancers::CharactersPairView* pair = charactersPairView.Get()) {
    pair->OnPairInitializedEvent.Remove(pairSubscription);
    pair->Deinit();
  }
  pairSubscription = 0;
  for (auto& [type, token] : buffSubscriptions) {
    if (BuffView* view = BuffTile(type)) {
      view->OnBuffSelectedEvent.Remove(token);
    }
  }
  // Emptied along with the removals, so the next ShowBuffs does not try to remove tokens that are
  // already spent.
  buffSubscriptions.clear();
  if (ScoreProjectionView* projection = scoreProjectionView.Get()) {
    projection->Hide();
  }
  if (const auto chat = ContainerManager::Find<MainMenu::IChatPanel>(); chat != nullptr && wasChatShown) {
    chat->Show();
  }
  // Reset so that a second Hide without a Show between them does not open the chat again.
  wasChatShown = false;
  // The window's steps do not stay over the screen the player goes back to.
  MenuTutorials::Withdraw({17, 18, 19, 57, 59, 124, 131});
  BaseViewer::Hide();
}

// Drops the links that lead back to this window, also when it is destroyed without having been
// hidden. Parts are checked for null first, because they may already be gone at this point.
void CharacterSelectionWindow::OnDestroy() {
  for (engine::Button* button : {backButton.Get(), startButton.Get(), infoButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  // The scene frees the tiles with the window: they are unhooked here, not destroyed again.
  for (TileMap* views : {&characterViews, &friendsCharacterViews}) {
    for (auto& [dancer, ref] : *views) {
      if (SelectableCharacterView* tile = ref.Get()) {
        tile->OnCharacterSelectedEvent.Clear();
      }
    }
    views->clear();
  }
  if (Dancers::CharactersPairView* pair = charactersPairView.Get()) {
    pair->OnPairInitializedEvent.Remove(pairSubscription);
  }
  pairSubscription = 0;
  for (auto& [type, token] : buffSubscriptions) {
    if (BuffView* view = BuffTile(type)) {
      view->OnBuffSelectedEvent.Remove(token);
    }
  }
  buffSubscriptions.clear();
  // Outside subscribers are let go as well, so their handlers are not held by a window that is
  // going away.
  onStartButtonClickedEvent.Clear();
  onBackButtonClickedEvent.Clear();
  BaseViewer::OnDestroy();
}

} // namespace Marivel

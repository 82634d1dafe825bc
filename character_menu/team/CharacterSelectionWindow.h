#pragma once

#include "character_menu/team/ScoreProjectionView.h"
#include "character_menu/tiles/BuffView.h"
#include "character_menu/tiles/SelectableCharacterView.h"
#include "dancers/views/CharactersPairView.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/Sexes.h"
#include "foundation/ui/BaseViewer.h"
#include "menus/chapters/ICharacterSelectionWindow.h"
#include "menus/rewards/ItemsDescriptionPopup.h"
#include "menus/topbar/TopBarView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// The team picked before a dance: one female and one male dancer (the player's own, or one of
// them a friend's as help), optionally boosters, with the team's power and the projected letter.
// Start hands the choice to the host; the window never changes the account itself.
class CharacterSelectionWindow : public Common::GUI::BaseViewer, public MainMenu::ICharacterSelectionWindow {
public:
  // Tiles by their dancer; a tile can go before the window when the scene ends.
  using TileMap = std::map<std::shared_ptr<Character>, engine::Ref<SelectableCharacterView>>;

  static CharacterSelectionWindow* Build(engine::GameObject& parent);

  void Show() override;
  void Hide() override;
  bool IsShown() const override { return Viewer::IsShown(); }
  StartEvent& OnStartButtonClickedEvent() override { return onStartButtonClickedEvent; }
  Common::Event<>& OnBackButtonClickedEvent() override { return onBackButtonClickedEvent; }

  // The sex a dancer's catalog record gives it (None without a record).
  static Sexes SexOf(const std::shared_ptr<Character>& character);
  // skill + technique + endurance + speed of the three families at each dancer's level, summed.
  static int TeamPower(const std::vector<std::shared_ptr<Character>>& dancers);

  const std::vector<std::shared_ptr<Character>>& SelectedCharacters() const { return selectedCharacters; }
  const Buffs& SelectedBuffs() const { return selectedBuffs; }
  const std::string& AskedForHelpFriend() const { return askedForHelpFriend; }
  const std::shared_ptr<Character>& FriendsCharacter() const { return friendsCharacter; }
  const TileMap& CharacterViews() const { return characterViews; }
  const TileMap& FriendsCharacterViews() const { return friendsCharacterViews; }
  SelectableCharacterView* SlotView(Sexes sex) const;
  BuffView* BuffTile(Data::TableDatabase::Records::BuffType type) const;
  engine::Button* StartButton() const { return startButton.Get(); }
  engine::Button* BackButton() const { return backButton.Get(); }
  engine::Text* StartText() const { return startText.Get(); }
  engine::Text* PowerText() const { return powerText.Get(); }
  ScoreProjectionView* Projection() const { return scoreProjectionView.Get(); }
  // The scene's top bar inside the window: it carries the title (the window's own label goes) and
  // the scene's currencies; the back button keeps the player bar's corner.
  void SetTopBarView(GUI::TopBarView* value);
  GUI::TopBarView* TopBar() const { return topBarView.Get(); }
  ItemsDescriptionPopup* InfoPopup() const { return infoPopup.Get(); }
  engine::Button* InfoButton() const { return infoButton.Get(); }
  Dancers::CharactersPairView* PairView() const { return charactersPairView.Get(); }

  // Tile handlers, public for the window's tests.
  void OnCharacterSelected(const std::string& ownerId, const std::shared_ptr<Character>& dancer);
  void OnCharacterSlotSelected(const std::string& ownerId, const std::shared_ptr<Character>& dancer);
  void OnBuffSlotSelected(bool selected, const std::shared_ptr<BuffInventoryItem>& buff);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void ShowCharacters();
  void ShowTiles(TileMap& views, engine::RectTransform* parent, const std::vector<OwnedCharacter>& pairs,
                 const std::string& namePrefix, const std::string& targetInstanceId);
  void ClearTiles(TileMap& views);
  void RefreshCharacters();
  void ShowBuffs();
  void RefreshStartButton();
  void RefreshPower();
  void RefreshProjection();
  void OnStartButton();
  void OnBackButton();
  void OnInfoButton();
  bool IsBoosterPanelOpen() const;

  StartEvent onStartButtonClickedEvent;
  Common::Event<> onBackButtonClickedEvent;
  TileMap characterViews;
  TileMap friendsCharacterViews;
  std::map<Sexes, engine::Ref<SelectableCharacterView>> characterSlotViews;
  std::map<Sexes, int> slotSubscriptions;
  std::vector<std::shared_ptr<Character>> selectedCharacters;
  Buffs selectedBuffs;
  std::string askedForHelpFriend;
  // Whether the chat panel was up when the window opened: it comes back when the window goes.
  bool wasChatShown = false;
  std::shared_ptr<Character> friendsCharacter;
  bool charactersNeedRefresh = true;
  std::map<Data::TableDatabase::Records::BuffType, engine::Ref<BuffView>> buffViews;
  std::map<Data::TableDatabase::Records::BuffType, int> buffSubscriptions;
  int pairSubscription = 0;

  engine::Ref<Dancers::CharactersPairView> charactersPairView;
  engine::Ref<engine::GameObject> pairFrame;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> infoButton;
  // The boosters' description opened from the window, closed with it.
  engine::Ref<ItemsDescriptionPopup> infoPopup;
  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<engine::Text> startText;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::RectTransform> friendsParent;
  engine::Ref<engine::RectTransform> charactersParent;
  engine::Ref<engine::GameObject> buffsPanel;
  engine::Ref<ScoreProjectionView> scoreProjectionView;
};

} // namespace Marivel

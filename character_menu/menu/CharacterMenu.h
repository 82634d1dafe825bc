#pragma once

#include "character_menu/leveling/RaiseLevelRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/LifeToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/topbar/HomeButton.h"
#include "menus/topbar/TopBarView.h"
#include "progression/common/PersonnelType.h"

#include <memory>
#include <string>

namespace Marivel {

namespace Dancers {
class PlayerAvatarCharacter;
}
namespace GUI {
class ExperienceBar;
}
class Character;
class CharacterAttributesView;
class CharacterGrid;
class CharacterLevelingView;
class CharacterQualificationView;
class ClickPreventerPopup;
class EquipmentView;
class LevelingView;
class PersonnelSaveData;
class PlayerAccount;

// The character menu scene: the grid of owned dancers, and for a picked dancer its avatar on the
// stage with its card, qualification, staff and power, the four training modes and the sale.
// What it shows after a backend answer is what the backend answered.
class CharacterMenu : public engine::Component {
public:
  static constexpr const char* SCENE_NAME = "CharacterMenu";
  static constexpr int HOME_TUTORIAL = 52;
  static constexpr float LOADING_VIEW_HIDE_DELAY = 0.5f;

  // The whole scene under a new canvas.
  static CharacterMenu* Build();

  const std::shared_ptr<Character>& SelectedCharacter() const { return selectedCharacter; }
  const std::shared_ptr<PersonnelSaveData>& SelectedPersonnel() const { return selectedPersonnel; }
  bool IsGridShown() const;

  CharacterGrid* Grid() const { return characterGrid.Get(); }
  engine::GameObject* DetailRoot() const { return detailRoot.Get(); }
  CharacterLevelingView* Leveling() const { return levelingView.Get(); }
  CharacterAttributesView* AttributesView() const { return characterAttributesView.Get(); }
  CharacterQualificationView* QualificationView() const { return characterQualificationView.Get(); }
  EquipmentView* Equipment() const { return equipmentView.Get(); }
  engine::Button* CharacterPracticeButton() const { return characterPracticeButton.Get(); }
  engine::Button* AbilityPracticeButton() const { return abilityPracticeButton.Get(); }
  engine::Button* BackButton() const { return backButton.Get(); }
  engine::Text* PowerText() const { return powerText.Get(); }
  Dancers::PlayerAvatarCharacter* Avatar() const { return playerAvatarCharacter.Get(); }

  void SelectCharacter(const std::shared_ptr<Character>& character);
  void OnCharacterInitialized();
  void OpenCharacterExperienceLeveling();
  void OpenCharacterAbilityLeveling();
  void OpenQualificationLeveling();
  void OpenPersonnelLeveling(const std::shared_ptr<Character>& character, PersonnelType type);
  // Refuses the request (nothing is sent) with one warning when a price is not covered.
  void OnRaiseLevelClicked(RaiseLevelRequest& request);
  void RemoveSelectedCharacter();
  void OnEquipmentChanged();
  void Back();
  void RefreshPowerText();
  // The scene's top bar over the detail view (the menu's title and currencies take its strip; the
  // own title goes) and the grid's.
  void SetTopBars(GUI::TopBarView* detail, GUI::TopBarView* grid);
  GUI::TopBarView* TopBar() const { return topBarView.Get(); }
  GUI::HomeButton* Home() const { return homeButton.Get(); }
  GUI::ExperienceBar* SmallExperienceBar() const { return smallCharacterExperienceBar.Get(); }
  GUI::ExperienceBar* SmallAbilityBar() const { return smallCharacterAbilityBar.Get(); }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OpenLeveling(const std::string& titleKey, const std::shared_ptr<class BaseLevelingViewState>& state,
                    const std::shared_ptr<class BaseExperienceModel>& model);
  void ConfirmedRemove();
  void SaveEquipment();
  std::shared_ptr<PlayerAccount> Account() const;
  void CloseClickPreventer();
  // The stage avatar is drawn over the interface, so it steps off while a panel or dialog covers it.
  void RefreshStageVisibility();

  void OnHomeButtonClicked();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<GUI::HomeButton> homeButton;
  engine::Ref<GUI::ExperienceBar> smallCharacterExperienceBar;
  engine::Ref<GUI::ExperienceBar> smallCharacterAbilityBar;
  engine::Connection homeConnection;
  engine::Ref<CharacterGrid> characterGrid;
  engine::Ref<CharacterLevelingView> levelingView;
  engine::Ref<CharacterAttributesView> characterAttributesView;
  engine::Ref<CharacterQualificationView> characterQualificationView;
  engine::Ref<EquipmentView> equipmentView;
  engine::Ref<engine::Image> characterSexImage;
  engine::Ref<engine::Button> characterPracticeButton;
  engine::Ref<engine::Button> abilityPracticeButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::GameObject> detailRoot;
  engine::Ref<engine::GameObject> stageRoot;
  engine::Ref<Dancers::PlayerAvatarCharacter> playerAvatarCharacter;
  std::string maleSexImage = "CharacterMenu/Male";
  std::string femaleSexImage = "CharacterMenu/Female";

  std::shared_ptr<Character> selectedCharacter;
  std::shared_ptr<PersonnelSaveData> selectedPersonnel;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
  // Seconds left until the loading curtain is hidden; below 0 when not armed.
  float timer = -1.0f;

  engine::ConnectionList connections;
  engine::Connection avatarReady;
  engine::Connection upgradedConnection;
  engine::Connection tutorialConnection;
  engine::LifeToken lifeToken;
};

} // namespace Marivel

/*
 * Shows a level's additional rewards in three lists, for score, combo and full combo, and marks
 * those the player has already earned. BuildTemplate lays out the lists and their spawners, Awake
 * wires the two closing buttons, and OnInitialize matches the level's entries with the reward
 * definitions and spawns the tiles. The index 0 to 2 means the same list in BuildTemplate and
 * OnInitialize, so the order of groups must agree in both.
 */
#include "menus/chapters/AdditionalLevelRewardsPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;

// Builds the popup's object tree and stores the buttons and spawners in the component, where Awake
// and OnInitialize pick them up.
void AdditionalLevelRewardsPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<AdditionalLevelRewardsPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::Image* panel = PopupLayout::Panel(root, {1160.0f, 1000.0f});
  engine::Text* title = PopupLayout::Label(*panel->gameObject(), "Title", {0.0f, 440.0f}, {900.0f, 80.0f}, 48.0f);
  title->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("ADDITIONALLEVELREWARDSPOPUP_TITLE");
  const char* groups[] = {"ScoreRewards", "ComboRewards", "FullComboRewards"};
  const float tops[] = {370.0f, 70.0f, -230.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    engine::RectTransform* list =
        PopupLayout::Rect(*panel->gameObject(), groups[k], {0.0f, tops[k] - 110.0f}, {1000.0f, 340.0f});
    // With the pivot at the top edge, the y set next is where the list begins: 370, 70 and -230,
    // 300 apart. The position given on creation is replaced, so tops alone decides the placement.
    list->SetPivot({0.5f, 1.0f});
    list->SetAnchoredPosition({0.0f, tops[k]});
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(0.0f);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    popup->additionalRewardItemSpawners[k] = list->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
    popup->additionalRewardItemSpawners[k]->SetTargetTransform(list);
    popup->additionalRewardItemSpawners[k]->SetTemplate(AdditionalRewardItemView::TEMPLATE);
  }
  engine::Text* caption = nullptr;
  popup->closeButton =
      PopupLayout::ButtonWithCaption(*panel->gameObject(), "CloseButton", {0.0f, -430.0f}, {300.0f, 90.0f}, &caption);
  // The key carries another popup's name; changing that text changes this button too.
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("QUALIFICATIONUPPOPUP_OKBUTTONTEXT");
}

// The key is put together from DialogManager's own path and class name, so it follows if either
// changes.
void AdditionalLevelRewardsPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<AdditionalLevelRewardsPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

// A click on the overlay closes the popup just as the close button does. The listeners hold a
// reference, so a click that arrives after destruction has no effect.
void AdditionalLevelRewardsPopup::Awake() {
  BaseDialogData::Awake();
  engine::Ref<AdditionalLevelRewardsPopup> self(this);
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (AdditionalLevelRewardsPopup* popup = self.Get()) {
          popup->Close();
        }
      });
    }
  }
}

// Clears every listener on the two buttons, including any added from elsewhere.
void AdditionalLevelRewardsPopup::OnDestroy() {
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  BaseDialogData::OnDestroy();
}

void AdditionalLevelRewardsPopup::OnInitialize() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  // Without an application, -1 stands for no selected stage.
  const int stageId = app != nullptr ? app->SelectedStageId : -1;
  // Emptied first, so a level without a saved result shows no reward as earned.
  completedAchievements.clear();
  if (const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr) {
    for (const auto& saved : account->CompletedLevels) {
      if (saved.Id == stageId) {
        completedAchievements = saved.CompletedAchievements;
        break;
      }
    }
  }
  // Same order as the spawners: score, combo, full combo.
  const std::vector<AdditionalReward>* groups[] = {&data.ScoreRewards, &data.ComboRewards, &data.FullComboRewards};
  const auto level = LevelsDatabase::GetLevelById(stageId);
  for (std::size_t k = 0; k < 3; ++k) {
    Common::GUI::ViewSpawner* spawner = additionalRewardItemSpawners[k].Get();
    if (level == nullptr || spawner == nullptr) {
      continue;
    }
    std::vector<AdditionalRewardInfoData> infos;
    // Joins the two sources by achievement id, in the level's order. An entry whose id is found
    // only among the ComboRewards gives one tile in the second list and none in the others; an id
    // defined in no group is left out.
    for (const auto& entry : level->AdditionalRewards) {
      for (const auto& definition : *groups[k]) {
        if (definition.Id == entry.AchievementId) {
          infos.push_back({definition, entry});
        }
      }
    }
    tiles[k] = spawner->Spawn<AdditionalRewardInfoData, AdditionalRewardItemView>(infos);
    // Tiles start without the mark; it is set when the definition's id is among the player's
    // completed achievements for this stage.
    for (AdditionalRewardItemView* tile : tiles[k]) {
      if (std::find(completedAchievements.begin(), completedAchievements.end(), tile->Target().GeneralInfo.Id) !=
          completedAchievements.end()) {
        tile->SetToggleOn();
      }
    }
  }
}

} // namespace Marivel

/*
 * Compares the shards an account owns with what a dancer's next qualification still needs, as
 * coloured text and a slider fill. Show looks up the dancer's shard item id and stores it; Refresh
 * reads the account afresh with that id, so it can be called alone after the amounts change.
 */
#include "character_menu/cards/ShardsBar.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/attributes/DanceAttributesView.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ShardInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/leveling/ExperienceTable.h"

#include <algorithm>

namespace Marivel {

void ShardsBar::Setup(engine::Slider* bar, engine::Text* amountText) {
  slider = bar;
  shardsAmountText = amountText;
}

void ShardsBar::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Text* label = shardsAmountText.Get()) {
    // Kept as the colour for a sufficient count, since Refresh colours the number with a tag.
    labelColor = label->GetColor();
  }
}

int ShardsBar::RequiredShards(const Character& character) {
  const auto& model = character.QualificationExperienceModel;
  const auto& qualifications = ExperienceTable::QualificationsManager();
  // At the last step there is no Level + 1, so the current step is used instead.
  const int next = qualifications.HasQualificationWithIndex(model.Level + 1) ? model.Level + 1 : model.Level;
  const auto* step = qualifications.GetQualification(model.Rarity, next);
  // The data counts shards from the first step on; those already spent on this dancer count.
  return std::max(1, (step != nullptr ? step->ShardsRequired : 1) - model.Experience);
}

void ShardsBar::Show(const std::shared_ptr<Character>& character) {
  BaseTargetViewer::Show(character);
  const auto record = character != nullptr ? character->GetShardsRecord() : nullptr;
  shardsId = record != nullptr ? record->Item().ItemId : std::string();
  Refresh();
}

void ShardsBar::Refresh() {
  const auto& character = Target();
  if (character == nullptr) {
    return;
  }
  const auto account = PlayFabUserManager::Account();
  // No account or no shard id counts as owning none.
  const int owned = account != nullptr && !shardsId.empty() ? account->Inventory.GetAmountOfItem(shardsId) : 0;
  const int required = RequiredShards(*character);
  const engine::Color shown = useNotEnoughColor && owned < required ? notEnoughColor : labelColor;
  // Six digits: the colour tag takes RGB only.
  const std::string colour = DanceAttributesView::ToHexRgba(shown).substr(0, 6);
  if (engine::Text* label = shardsAmountText.Get()) {
    label->SetText("<color=#" + colour + ">" + std::to_string(owned) + "</color>/" + std::to_string(required));
  }
  if (engine::Slider* bar = slider.Get()) {
    // Owning 15 of 30 gives 0.5; owning more than required gives a ratio above 1. The value is set
    // without notifying the slider's listeners.
    bar->SetValueWithoutNotify(static_cast<float>(owned) / static_cast<float>(required));
  }
}

} // namespace Marivel

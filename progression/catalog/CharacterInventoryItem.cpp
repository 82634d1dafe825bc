/*
 * Loads a dancer's view template as soon as the catalog item is constructed and computes the
 * dancer's attributes for a level. Both the load and the path without a record end in
 * OnCharacterViewTemplateLoaded, which stores the result and then raises the event. The avatar
 * race comes from one reader shared by the dancer items.
 */
#include "progression/catalog/CharacterInventoryItem.h"

#include "engine/assets/Addressables.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

CharacterInventoryItem::AvatarRaceReader& RaceReader() {
  static CharacterInventoryItem::AvatarRaceReader reader;
  // Registers the reset once, on the first call. Register must not run the callback at once, since
  // that would re-enter this function while registered is still being initialised.
  static const bool registered =
      engine::StaticResets::Register("CharacterInventoryItem.AvatarRaceReader", [] { RaceReader() = nullptr; });
  (void)registered;
  return reader;
}

} // namespace

CharacterInventoryItem::CharacterInventoryItem(CatalogItem entry) : BaseInventoryItem(std::move(entry)) {
  const engine::LifeToken::Watch token = life.Watcher();
  const CharacterItemJson* data = CustomData();
  if (data == nullptr) {
    engine::Debug::LogWarning("Dancer " + Item().ItemId + " has no readable data; it loads no view template");
    // Still report on a later frame, as a load would: start-up counts one event per dancer.
    engine::MainThreadQueue::Post([this, token] {
      if (token.Alive()) {
        OnCharacterViewTemplateLoaded(nullptr);
      }
    });
    return;
  }
  engine::Addressables::LoadAsset(data->CharacterViewAddressable,
                                  [this, token](std::shared_ptr<const engine::Asset> asset) {
                                    // The load can end after the item is destroyed. The token is
                                    // captured by value, so it can be tested without touching
                                    // this.
                                    if (token.Alive()) {
                                      OnCharacterViewTemplateLoaded(std::move(asset));
                                    }
                                  });
}

void CharacterInventoryItem::OnCharacterViewTemplateLoaded(std::shared_ptr<const engine::Asset> viewTemplate) {
  // Without a record the constructor has already logged a warning, so only a failed load is
  // reported here.
  if (!viewTemplate && CustomData() != nullptr) {
    engine::Debug::LogError("Dancer " + Item().ItemId + " could not load its view template '" +
                            CustomData()->CharacterViewAddressable + "'");
  }
  // Template and flag are set before the event, so handlers already see the finished state.
  characterViewTemplate = std::move(viewTemplate);
  loadFinished = true;
  OnViewTemplateLoadedEvent.Invoke();
}

std::string CharacterInventoryItem::AvatarRace() const {
  const AvatarRaceReader& reader = RaceReader();
  // The reader needs the test too, as calling an empty std::function throws.
  if (!characterViewTemplate || !reader) {
    return {};
  }
  return reader(*characterViewTemplate);
}

void CharacterInventoryItem::SetAvatarRaceReader(AvatarRaceReader reader) { RaceReader() = std::move(reader); }

Social::DanceAttributes CharacterInventoryItem::GetDanceAttributesForLevel(DanceType danceType, int level) const {
  const CharacterItemJson* data = CustomData();
  if (data == nullptr) {
    return {};
  }
  // The sum keeps the dance type of the initial entry. With an initial skill of 10 and a bonus of
  // 3, level 4 gives 10 + 3 times 3 = 19. At level 0 the factor is -1, so a positive bonus clamps
  // to 0 and the initial value remains.
  return data->GetInitialDanceAttributes(danceType) +
         data->GetDanceAttributesBonusPerLevel(danceType) * static_cast<float>(level - 1);
}

} // namespace Marivel

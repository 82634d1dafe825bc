#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/LifeToken.h"
#include "foundation/common/Event.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BaseInventoryItem.h"
#include "progression/catalog/CharacterItemJson.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel {

// A dancer of the catalog (Character). Its view template is loaded on a later frame; the dancer
// factory builds dancer views from it.
class CharacterInventoryItem : public BaseInventoryItem<CharacterItemJson> {
public:
  // Reads the avatar race of a loaded dancer-view template; the dancer layer plugs it in.
  using AvatarRaceReader = std::function<std::string(const engine::Asset& viewTemplate)>;

  // Starts loading the view template named by the record. The load always ends on a later
  // frame with OnViewTemplateLoadedEvent, also when there is no record or the asset does not
  // load (then logged and CharacterViewTemplate stays empty): start-up waits for one event per
  // dancer item and must not wait for ever.
  explicit CharacterInventoryItem(CatalogItem entry);
  // The pending load refers to this object, so it stays where it was made.
  CharacterInventoryItem(const CharacterInventoryItem&) = delete;
  CharacterInventoryItem& operator=(const CharacterInventoryItem&) = delete;

  Common::Event<> OnViewTemplateLoadedEvent;

  // The loaded dancer-view template asset; nullptr until loaded, or when it could not be.
  const std::shared_ptr<const engine::Asset>& CharacterViewTemplate() const { return characterViewTemplate; }
  // Whether the load has ended (successfully or not) and the event has been raised.
  bool IsViewTemplateLoadFinished() const { return loadFinished; }
  // The template's avatar race; empty without a template or a reader.
  std::string AvatarRace() const;
  static void SetAvatarRaceReader(AvatarRaceReader reader);

  // The catalog share at a level: initial + bonus × (level − 1) for the dance type; level 1
  // gives the initial entry. Zeros without a record.
  Social::DanceAttributes GetDanceAttributesForLevel(DanceType danceType, int level) const;

  // The load's callback: keeps the template (nullptr for a failed load) and raises the event.
  void OnCharacterViewTemplateLoaded(std::shared_ptr<const engine::Asset> viewTemplate);

protected:
  const char* ClassName() const override { return "CharacterInventoryItem"; }

private:
  std::shared_ptr<const engine::Asset> characterViewTemplate;
  bool loadFinished = false;
  // Callbacks arriving after the item is gone see this expire.
  engine::LifeToken life;
};

} // namespace Marivel

#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/tables/ReflectMarkerSprites.h"
#include "hud/markers/SlotMarkerGraphicComponent.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Reflect {

class ReflectLocationComponent;

// The three Reflect markers' part of the slot-marker look: the marker fades in on its starting
// slot, then travels (ReflectLocationComponent) and is scored against target slot 0. An event
// with lives left is badged and, hit well, goes round again (SecondPass).
class BaseReflectGraphicComponent : public SlotMarkerGraphicComponent {
public:
  struct Parts : SlotMarkerGraphicComponent::Parts {
    engine::ParticleSystem* specialEffect = nullptr;
    engine::Image* specialIcon = nullptr;
  };
  void SetParts(const Parts& parts);

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void SecondPass(const EventModelPtr& shownTarget, BaseEventView& ownerView) final;
  // Reflect markers are never joined.
  void Link(BaseEventView*) final {}
  void Unlink() final {}
  platform::tween::TweenPtr Hide() override;

protected:
  QTEType Family() const final { return QTEType::Reflect; }
  bool TakeSprites(const LiveSettings* settings) final;
  const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>* SpritesTable() const final;
  std::string AbilitySprite() const final;
  std::optional<int> ScoredSlot() const final { return 0; }
  engine::Vector3 MovedSinceFrame() const final;
  void CreateAppearance() override;
  void ResetAnimations() override;
  ReflectLocationComponent* Location() const;

  engine::Ref<engine::ParticleSystem> specialEffect;
  engine::Ref<engine::Image> specialIcon;
  std::optional<Data::TableDatabase::Records::ReflectMarkerSprites> markerSprites;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect

#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tables/WaterfallMarkerSprites.h"
#include "hud/markers/SlotMarkerGraphicComponent.h"
#include "platform/rx/IDisposable.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Line {

class LineLocationComponent;

// The four Waterfall markers' part of the slot-marker look: the marker swings onto its target
// slot (LineLocationComponent), is scored against that slot, and two markers spawned together are
// joined by a bar.
class BaseLineGraphicComponent : public SlotMarkerGraphicComponent {
public:
  struct Parts : SlotMarkerGraphicComponent::Parts {
    engine::RectTransform* link = nullptr;
  };
  void SetParts(const Parts& parts);

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Link(BaseEventView* anotherView) override;
  void Unlink() override;
  MarkerRecordPtr UpdateSprites(int comboLevel) final { return SlotMarkerGraphicComponent::UpdateSprites(comboLevel); }
  platform::tween::TweenPtr Hide() override;
  void Dispose() override;

protected:
  QTEType Family() const final { return QTEType::Waterfall; }
  bool TakeSprites(const LiveSettings* settings) final;
  const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>* SpritesTable() const final;
  std::string AbilitySprite() const final;
  std::optional<int> ScoredSlot() const final;
  engine::Vector3 MovedSinceFrame() const final;
  LineLocationComponent* Location() const;

  engine::Ref<engine::RectTransform> link;
  engine::Connection linkSubscription;
  engine::Ref<BaseEventView> anotherView;
  platform::rx::DisposablePtr linkUpdate;
  float startingSizeDelta = 0.0f;
  std::optional<Data::TableDatabase::Records::WaterfallMarkerSprites> markerSprites;
};

} // namespace Marivel::GUI::QTEMarkers::Line

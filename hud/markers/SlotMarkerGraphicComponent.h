#pragma once

#include "foundation/tables/EventMarkersTable.h"
#include "hud/markers/MarkerGraphicComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace Marivel::GUI::QTEMarkers {

// The look and touch handling that the markers travelling over a slot row share (the Waterfall
// and Reflect families). The marker fades in when shown and is touchable while its icon is within
// 1.5 slot heights of its scored slot, vertically; the ratio is 1 - that distance / 1.5 slot
// heights, read where the icon is at the moment being handled (a press: when the finger came
// down). An untouched marker reports a miss once its icon is below the screen's bottom edge.
// A family gives its sprite set, its scored slot and how its icon moves between frames.
class SlotMarkerGraphicComponent : public MarkerGraphicComponent {
public:
  virtual EventTypes EventType() const = 0;

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  float GetScore() const override;
  MarkerRecordPtr UpdateSprites(int comboLevel) override;
  platform::tween::TweenPtr Hide() override;

  // Where the icon is at the moment being handled (between frames for a press).
  engine::Vector3 IconPositionNow() const;

protected:
  // The chosen set's marker table; null before a set is chosen.
  virtual const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>* SpritesTable() const = 0;
  // The chosen set's ability badge; empty before a set is chosen.
  virtual std::string AbilitySprite() const = 0;
  // The slot whose height the ratio is measured against; none: every press is a miss.
  virtual std::optional<int> ScoredSlot() const = 0;
  // How far the icon has moved since the frame drew it, by the game clock now.
  virtual engine::Vector3 MovedSinceFrame() const = 0;

  void CreateEffect() override;
  void CreateAppearance() override;
  void ResetAnimations() override;

  void ShowReaction(EventRating rating);
};

} // namespace Marivel::GUI::QTEMarkers

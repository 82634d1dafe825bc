#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/BubbleMarkerSprites.h"
#include "hud/markers/MarkerGraphicComponent.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Bubble {

// The look and touch handling shared by the four Bubble markers. A marker fades in (0.7 s, not
// touchable), then its ring closes from scale 4 over the event's life time while it is touchable.
// The ratio is the time since it became touchable over the life time (0 at the start, 1 when the
// ring has closed); once the life time is over the marker reports a miss (-1) every frame until
// it is hidden. The clock counts from the moment the marker was due and a touch reads it at the
// moment the finger came down (engine::GameClock), not at the frame that handles either.
class BaseBubbleGraphicComponent : public MarkerGraphicComponent {
public:
  // The template's parts.
  struct Parts : MarkerGraphicComponent::Parts {
    engine::Image* frame = nullptr;
    engine::Text* index = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetTargetScale(float value) { targetScale = value; }

  // IEventComponent
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;

  // IGraphicComponent
  void Link(BaseEventView*) override {}
  void Unlink() override {}
  float GetScore() const override;
  MarkerRecordPtr UpdateSprites(int) override { return nullptr; }
  platform::tween::TweenPtr Hide() override;

  // Seconds since the marker became touchable, as of the last frame / as of a game-clock moment
  // (negative during the fade-in).
  float TimeSpent() const { return timeSpent; }
  float TimeSpentAt(double moment) const;

protected:
  QTEType Family() const final { return QTEType::Bubble; }
  bool TakeSprites(const LiveSettings* settings) final;
  void CreateEffect() override {}
  void CreateAppearance() override {}
  void ResetAnimations() override;

  void ChangeIndexColor();
  // Moves a ring tween that starts now to where the ratio clock already is.
  void CatchUpWithClock(platform::tween::Tween& ring) const;
  // Stops a graphic's tweens and its transform's.
  static void KillTweens(engine::Graphic* graphic);

  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> index;
  float targetScale = 1.3f;
  float timeSpent = 0.0f;
  // Game time at which the marker becomes touchable (its ratio is 0).
  double touchableAt = 0.0;
  std::optional<Data::TableDatabase::Records::BubbleMarkerSprites> markerSprites;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble

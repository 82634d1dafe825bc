#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/ILocationComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

// Bubble markers stand still: each is placed at its event's first point of the QTE canvas and is
// touchable from the end of its fade-in.
class StaticLocationComponent : public engine::Component, public ILocationComponent {
public:
  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  void Init(BaseEventView& ownerView) override { view = &ownerView; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void SecondPass(const EventModelPtr&, BaseEventView&) override {}
  void Destroy() override;
  void SetLocation(engine::Vector3 position) override;
  void Stop() override {}
  void Dispose() override {}

private:
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble

/*
 * Builds the object trees of the four waterfall markers in code and registers one builder for each
 * template name. The builders share one frame: Begin lays down the common objects, the builder
 * adds what its kind needs, AddIcon puts the pictures and the touch area on top, and Finish adds
 * the graphic and location components. A Skeleton carries the pieces from step to step, so Finish
 * has to come after AddIcon has filled it. Each builder adds BaseEventView last, when the
 * components it sits beside already exist.
 */
#include "hud/markers/waterfall/WaterfallTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/waterfall/DoubleLineGraphicComponent.h"
#include "hud/markers/waterfall/HoldLineGraphicComponent.h"
#include "hud/markers/waterfall/LineLocationComponent.h"
#include "hud/markers/waterfall/SwipeLineGraphicComponent.h"
#include "hud/markers/waterfall/TapLineGraphicComponent.h"
#include "hud/slots/SlotMarkerParts.h"

namespace Marivel::GUI::QTEMarkers::Line {

namespace {

using engine::GameObject;
using engine::RectTransform;
using Parts = QTESlots::SlotMarkerParts;
// Path prefix handed to the shared bridge and second-icon helpers; the other sprite paths are
// spelled out in full.
constexpr const char* FAMILY = "Markers/Waterfall";

constexpr float ICON = Parts::ICON_SIZE;

// The pieces common to the four markers, filled in two steps: Begin sets the link, canvas group,
// pivot and end point, and AddIcon sets both icons and the touch area.
struct Skeleton {
  BaseLineGraphicComponent::Parts parts;
  RectTransform* pivot = nullptr;
  RectTransform* endPoint = nullptr;
};

// Root, link bar, pivot and end point; the caller adds its own pieces under the end point before
// the icon goes on top (Icon, AbilityIcon, Interactable).
Skeleton Begin(GameObject& root) {
  Parts::MarkerRoot(root);
  Skeleton skeleton;
  // The link bar grows from this marker's icon towards its partner's.
  RectTransform* link = Parts::Bar(root, "Link", {100.0f, 18.0f}, "Markers/Waterfall/Link");
  // Starts hidden, so a marker shows no bar until other code switches it on.
  link->gameObject()->SetActive(false);
  skeleton.parts.link = link;
  skeleton.pivot = Parts::Rect(root, "Pivot", {0.0f, 0.0f});
  // A child of the pivot, so moving or turning the pivot carries the end point and everything
  // under it.
  skeleton.endPoint = Parts::Rect(*skeleton.pivot->gameObject(), "EndPoint", {0.0f, 0.0f});
  // Begin adds no CanvasGroup itself; it takes the one the root carries once MarkerRoot has run.
  skeleton.parts.canvasGroup = root.GetComponent<engine::CanvasGroup>();
  return skeleton;
}

// Later siblings are drawn over earlier ones, so pieces added before this call lie under the icon
// and pieces added after it lie over it.
void AddIcon(Skeleton& skeleton, const std::string& sprite, const std::string& ability) {
  GameObject& end = *skeleton.endPoint->gameObject();
  skeleton.parts.icon = Parts::Picture(end, "Icon", {ICON, ICON}, sprite);
  skeleton.parts.abilityIcon = Parts::Picture(end, "AbilityIcon", {ICON, ICON}, ability);
  skeleton.parts.interactable = Parts::TouchArea(end, "Interactable");
}

// Returns the graphic so the builder can hand it the parts only its kind has; a tap has none and
// ignores the result.
template <typename Graphic>
Graphic* Finish(GameObject& root, Skeleton& skeleton) {
  auto* graphic = Parts::AddGraphic<Graphic>(root, skeleton.parts);
  root.AddComponent<LineLocationComponent>()->SetParts(skeleton.pivot, skeleton.endPoint);
  return graphic;
}

void BuildTap(GameObject& root) {
  Skeleton skeleton = Begin(root);
  AddIcon(skeleton, "Markers/Waterfall/Classic/Tap_0", "Markers/Waterfall/Classic/ability");
  Finish<TapLineGraphicComponent>(root, skeleton);
  root.AddComponent<BaseEventView>();
}

void BuildHold(GameObject& root) {
  Skeleton skeleton = Begin(root);
  GameObject& end = *skeleton.endPoint->gameObject();
  auto* trail = end.AddComponent<engine::TrailRenderer>();
  trail->SetMinVertexDistance(4.0f);
  // Parented to the root and not to the end point, so moving the pivot or the end point doesn't
  // carry it along.
  engine::Image* trailEnd = Parts::Picture(root, "TrailEnd", {48.0f, 48.0f}, "Markers/Waterfall/Trail");
  trailEnd->SetColor(engine::Color::White().WithAlpha(0.8f));
  AddIcon(skeleton, "Markers/Waterfall/Classic/Hold_0", "Markers/Waterfall/Classic/ability");
  auto* graphic = Finish<HoldLineGraphicComponent>(root, skeleton);
  graphic->SetHoldParts(trail, trailEnd->transform());
  root.AddComponent<BaseEventView>();
}

void BuildDouble(GameObject& root) {
  Skeleton skeleton = Begin(root);
  GameObject& end = *skeleton.endPoint->gameObject();
  DoubleLineGraphicComponent::OtherParts other;
  // Fills `other.bridge`, which the next line needs, and comes before AddIcon so the bridge lies
  // under the icon.
  Parts::AddBridge(end, FAMILY, other);
  auto* bridgeGraphic = other.bridge->gameObject()->AddComponent<engine::ParticleSystem>();
  // Keeps the particles from starting by themselves as soon as the marker appears.
  bridgeGraphic->Main().playOnAwake = false;
  bridgeGraphic->Main().duration = 1.0f;
  other.bridgeGraphic = bridgeGraphic;
  AddIcon(skeleton, "Markers/Waterfall/Classic/Double_0", "Markers/Waterfall/Classic/ability");
  Parts::AddSecondIcon(end, root, FAMILY, other);
  auto* graphic = Finish<DoubleLineGraphicComponent>(root, skeleton);
  graphic->SetOtherParts(other);
  root.AddComponent<BaseEventView>();
}

void BuildSwipe(GameObject& root) {
  Skeleton skeleton = Begin(root);
  GameObject& end = *skeleton.endPoint->gameObject();
  SwipeLineGraphicComponent::SwipeParts swipe;
  // The track grows from the target slot towards the second slot; what is left of it shrinks
  // towards its end as the icon advances, and the end icon rides the end.
  RectTransform* track = Parts::Rect(end, "Slider", {0.0f, 64.0f});
  // With the pivot on the left edge, widening the track moves only its right end: at a width of
  // 200 it runs from 0 to 200, not from -100 to 100.
  track->SetPivot({0.0f, 0.5f});
  auto* trackImage = track->gameObject()->AddComponent<engine::Image>();
  trackImage->SetSprite("Markers/Waterfall/SwipeTrack");
  trackImage->SetType(engine::ImageType::Sliced);
  // Neither track picture takes touches, so they don't cover the Interactable area.
  trackImage->SetRaycastTarget(false);
  RectTransform* rest = Parts::Rect(*track->gameObject(), "SliderBackground", {0.0f, 64.0f});
  // The anchors span the whole track, so with a size of 0 across, the fill is as wide as the track
  // and follows its width.
  rest->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  // The pivot on the right edge holds that end still: on a track 200 wide, a fill cut down to 50
  // covers 150 to 200.
  rest->SetPivot({1.0f, 0.5f});
  rest->SetAnchoredPosition({0.0f, 0.0f});
  auto* restImage = rest->gameObject()->AddComponent<engine::Image>();
  restImage->SetSprite("Markers/Waterfall/SwipeFill");
  restImage->SetType(engine::ImageType::Sliced);
  restImage->SetRaycastTarget(false);
  engine::Image* endIcon =
      Parts::Picture(*track->gameObject(), "SliderBackgroundIcon", {ICON, ICON}, "Markers/Waterfall/SwipeEnd");
  endIcon->GetRectTransform()->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  swipe.slider = track;
  swipe.sliderBackground = rest;
  swipe.sliderBackgroundIcon = endIcon;
  AddIcon(skeleton, "Markers/Waterfall/Classic/Swipe_0", "Markers/Waterfall/Classic/abilitySwipe");
  auto* graphic = Finish<SwipeLineGraphicComponent>(root, skeleton);
  graphic->SetSwipeParts(swipe);
  root.AddComponent<BaseEventView>();
}

} // namespace

// No marker is built here; each builder runs later, on the root it is given.
void WaterfallTemplates::Register() {
  engine::TemplateRegistry::Register(TAP, BuildTap);
  engine::TemplateRegistry::Register(HOLD, BuildHold);
  engine::TemplateRegistry::Register(DOUBLE, BuildDouble);
  engine::TemplateRegistry::Register(SWIPE, BuildSwipe);
}

} // namespace Marivel::GUI::QTEMarkers::Line

/*
 * Builds the tap, hold and double Reflect markers as object trees under a given root. Each builder
 * calls Begin for the root and the moving part, AddIcon for the pictures and touch area, and
 * Finish for the graphic and location components, then adds the event view. The order in which
 * children are made matters, since later ones are drawn on top.
 */
#include "hud/markers/reflect/ReflectTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/reflect/DoubleReflectGraphicComponent.h"
#include "hud/markers/reflect/HoldReflectGraphicComponent.h"
#include "hud/markers/reflect/ReflectLocationComponent.h"
#include "hud/markers/reflect/TapReflectGraphicComponent.h"
#include "hud/slots/SlotMarkerParts.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

namespace {

using engine::GameObject;
using engine::RectTransform;
using Parts = QTESlots::SlotMarkerParts;
constexpr const char* FAMILY = "Markers/Reflect";

constexpr float ICON = Parts::ICON_SIZE;

// Carries the pieces between the steps: Begin sets the canvas group and the moving part, AddIcon
// adds the pictures, and Finish reads them.
struct Skeleton {
  BaseReflectGraphicComponent::Parts parts;
  RectTransform* moving = nullptr;
};

Skeleton Begin(GameObject& root) {
  Parts::MarkerRoot(root);
  Skeleton skeleton;
  skeleton.moving = Parts::Rect(root, "Moving", {0.0f, 0.0f});
  skeleton.parts.canvasGroup = root.GetComponent<engine::CanvasGroup>();
  return skeleton;
}

// The special effect (under a parent that turns with the motion), then the icon and its badges
// and the touch area on top.
void AddIcon(Skeleton& skeleton, const std::string& sprite) {
  GameObject& moving = *skeleton.moving->gameObject();
  RectTransform* specialParent = Parts::Rect(moving, "Special", {0.0f, 0.0f});
  engine::Image* ring = Parts::Picture(*specialParent->gameObject(), "SpecialEffect", {ICON * 1.6f, ICON * 1.6f},
                                       "Markers/Reflect/Special");
  ring->SetColor(engine::Color::White());
  auto* effect = ring->gameObject()->AddComponent<engine::ParticleSystem>();
  effect->Main().loop = true;
  effect->Main().duration = 1.0f;
  // The effect neither plays by itself nor is active at first. BaseReflectGraphicComponent::Work
  // turns it on for an event with more than one life.
  effect->Main().playOnAwake = false;
  ring->gameObject()->SetActive(false);
  skeleton.parts.specialEffect = effect;
  skeleton.parts.icon = Parts::Picture(moving, "Icon", {ICON, ICON}, sprite);
  skeleton.parts.specialIcon =
      Parts::Picture(moving, "SpecialIcon", {ICON * 0.5f, ICON * 0.5f}, "Markers/Reflect/Classic/x2");
  // If ICON were 100, the badge would be 50 wide and shifted by 40 to the right and up, over the
  // icon's corner.
  skeleton.parts.specialIcon->GetRectTransform()->SetAnchoredPosition({ICON * 0.4f, ICON * 0.4f});
  skeleton.parts.abilityIcon = Parts::Picture(moving, "AbilityIcon", {ICON, ICON}, "Markers/Reflect/Classic/ability");
  skeleton.parts.interactable = Parts::TouchArea(moving, "Interactable");
}

template <typename Graphic>
Graphic* Finish(GameObject& root, Skeleton& skeleton) {
  auto* graphic = Parts::AddGraphic<Graphic>(root, skeleton.parts);
  // Only the moving part travels. Whatever hangs directly under the root, such as the hold's trail
  // graphic, is not carried along.
  root.AddComponent<ReflectLocationComponent>()->SetMovingTransform(skeleton.moving);
  return graphic;
}

void BuildTap(GameObject& root) {
  Skeleton skeleton = Begin(root);
  AddIcon(skeleton, "Markers/Reflect/Classic/Tap_0");
  Finish<TapReflectGraphicComponent>(root, skeleton);
  // Added last, when the graphic and location components are already on the root.
  root.AddComponent<BaseEventView>();
}

void BuildHold(GameObject& root) {
  HoldReflectGraphicComponent::HoldParts hold;
  Skeleton skeleton = Begin(root);
  // Drawn under the marker: it hangs from the start of the trail down to the icon.
  RectTransform* trailGraphic = Parts::Rect(root, "TrailGraphic", {56.0f, 0.0f});
  // With the pivot at the top centre, added height extends away from the trail's start, where
  // FollowTrail places the graphic.
  trailGraphic->SetPivot({0.5f, 1.0f});
  // Begin has already made the moving part, so the graphic has to be put before it among the
  // root's children.
  trailGraphic->gameObject()->SetSiblingIndex(0);
  auto* trailImage = trailGraphic->gameObject()->AddComponent<engine::Image>();
  trailImage->SetSprite("Markers/Reflect/Trail");
  trailImage->SetType(engine::ImageType::Sliced);
  // The stretched trail must not take touches meant for the touch area.
  trailImage->SetRaycastTarget(false);
  engine::Image* highlight =
      Parts::Picture(*trailGraphic->gameObject(), "TrailHighlight", {56.0f, 56.0f}, "Markers/Reflect/TrailHighlight");
  // Both anchors are at the top centre, so the highlight keeps its size and stays at the start of
  // the trail while the parent stretches.
  highlight->GetRectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  highlight->SetColor(engine::Color::White());
  hold.trailGraphicRectTransform = trailGraphic;
  hold.trailHighlight = highlight;
  // Placed on the moving part so that it records the marker's path. FollowTrail reads its first
  // point as the start.
  hold.trail = skeleton.moving->gameObject()->AddComponent<engine::TrailRenderer>();
  hold.trail->SetMinVertexDistance(4.0f);
  AddIcon(skeleton, "Markers/Reflect/Classic/Hold_0");
  auto* graphic = Finish<HoldReflectGraphicComponent>(root, skeleton);
  // The graphic exists only after Finish, so its own parts are handed over here.
  graphic->SetHoldParts(hold);
  root.AddComponent<BaseEventView>();
}

void BuildDouble(GameObject& root) {
  Skeleton skeleton = Begin(root);
  GameObject& moving = *skeleton.moving->gameObject();
  DoubleReflectGraphicComponent::OtherParts other;
  // Made before the icon so that it lies beneath it, whereas the second icon follows after. Both
  // calls work on the same parts, which the graphic receives at the end.
  Parts::AddBridge(moving, FAMILY, other);
  AddIcon(skeleton, "Markers/Reflect/Classic/Double_0");
  Parts::AddSecondIcon(moving, root, FAMILY, other);
  auto* graphic = Finish<DoubleReflectGraphicComponent>(root, skeleton);
  graphic->SetOtherParts(other);
  root.AddComponent<BaseEventView>();
}

} // namespace

// Registers functions rather than finished objects, so a builder has nothing to work from but the
// root it is given.
void ReflectTemplates::Register() {
  engine::TemplateRegistry::Register(TAP, BuildTap);
  engine::TemplateRegistry::Register(HOLD, BuildHold);
  engine::TemplateRegistry::Register(DOUBLE, BuildDouble);
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

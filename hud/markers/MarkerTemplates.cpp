/*
 * Builds markers and tap effects in code and registers each builder under a name, from which the
 * registry makes objects on demand. A bubble builder calls MarkerRoot first, creates the child
 * pictures, touch areas and feedback views, hands them to the family's graphic component and ends
 * with FinishMarker. Children are drawn in the order they are created, so moving a line in a
 * builder can change what covers what. Effect templates are read from the marker effect table,
 * which has to be loaded before RegisterMarkerTemplates runs.
 */
#include "hud/markers/MarkerTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/tables/MarkerEffectRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/bubble/DoubleBubbleGraphicComponent.h"
#include "hud/markers/bubble/HoldBubbleGraphicComponent.h"
#include "hud/markers/bubble/StaticLocationComponent.h"
#include "hud/markers/bubble/SwipeBubbleGraphicComponent.h"
#include "hud/markers/bubble/TapBubbleGraphicComponent.h"
#include "hud/markers/reflect/ReflectTemplates.h"
#include "hud/markers/waterfall/WaterfallTemplates.h"
#include "hud/slots/SlotTemplates.h"

#include <map>
#include <string>

namespace Marivel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace GUI::QTEMarkers;
using namespace GUI::QTEMarkers::Bubble;

// Frames and touch areas use the marker size and icons the smaller one, which leaves a border of
// (160 - 128) / 2 = 16 units on each side of an icon.
constexpr float MARKER_SIZE = 160.0f;
constexpr float ICON_SIZE = 128.0f;
// White with no alpha: a fade only has to raise the alpha, and the sprite then shows in its own
// colours.
const Color CLEAR = Color::White().WithAlpha(0.0f);

// The child joins the parent at once, so the order of these calls in a builder is also the sibling
// order.
RectTransform* Rect(GameObject& parent, const std::string& name, Vector2 size) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// The picture starts transparent and stays unseen until something raises its alpha. It is no
// hit-test target, so it can lie over a touch area without taking its touches. Since the aspect is
// preserved, the size is a box the sprite is fitted into, not one it is stretched to.
engine::Image* Picture(GameObject& parent, const std::string& name, Vector2 size, const std::string& sprite) {
  auto* image = Rect(parent, name, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(CLEAR);
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  return image;
}

// Like Picture, a label starts transparent and takes no touches.
engine::Text* Label(GameObject& parent, const std::string& name, Vector2 size, float fontSize) {
  auto* text = Rect(parent, name, size)->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetColor(CLEAR);
  text->SetRaycastTarget(false);
  return text;
}

// The touchable area: invisible, and no hit-test target until the marker turns it on.
engine::Image* TouchArea(GameObject& parent, const std::string& name) {
  // As large as the frame, so a touch on the 16-unit border around the icon counts as well.
  auto* image = Rect(parent, name, {MARKER_SIZE, MARKER_SIZE})->gameObject()->AddComponent<engine::Image>();
  image->SetColor(Color::Clear());
  image->SetRaycastTarget(false);
  return image;
}

// The rating word and points of one icon. It has its own canvas group that ignores the marker's,
// so the word stays readable while the marker fades out under it.
GUI::EventFeedbackView* FeedbackView(GameObject& parent, const std::string& name) {
  RectTransform* rect = Rect(parent, name, {360.0f, 120.0f});
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetIgnoreParentGroups(true);
  // The feedback is wider than the marker, 360 against 160 units, and must not catch touches meant
  // for this marker or a neighbour.
  group->SetBlocksRaycasts(false);
  engine::Text* points = Label(*rect->gameObject(), "ScoreText", {200.0f, 40.0f}, 28.0f);
  // The points and the word start inactive, so nothing of the feedback is drawn until one of them
  // is switched on.
  points->gameObject()->SetActive(false);
  engine::Text* word = Label(*rect->gameObject(), "FeedbackText", {360.0f, 90.0f}, 64.0f);
  word->gameObject()->SetActive(false);
  auto* view = rect->gameObject()->AddComponent<GUI::EventFeedbackView>();
  view->SetTexts(points, word);
  view->SetFadeInDuration(0.2f);
  view->SetShakeDuration(0.3f);
  view->SetFadeInScale({0.5f, 0.5f, 0.5f});
  view->SetFadeOutScale({1.2f, 1.2f, 1.2f});
  return view;
}

// The marker root: placed by anchored position from the canvas's centre, since the levels give
// marker places as fractions of the canvas around its middle (-0.5 to 0.5).
void MarkerRoot(GameObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  // With both anchors in the middle, an anchored position of zero is the centre: on a canvas 1920
  // units wide, a place of 0.25 lies 480 units to the right. Equal anchors also make the size
  // delta the real size.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({MARKER_SIZE, MARKER_SIZE});
  // One alpha hides the whole marker until the graphic component fades the group in. The group has
  // to exist before CommonParts, which looks it up on the root.
  root.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
}

// Creates the frame, icon, ability badge and index in that order, each drawn over the one before.
// The touch area and feedback view are left null for the builder to fill in, so that it can place
// other children below them.
BaseBubbleGraphicComponent::Parts CommonParts(GameObject& root, const std::string& icon, const std::string& frame,
                                              const std::string& ability) {
  BaseBubbleGraphicComponent::Parts parts;
  parts.frame = Picture(root, "Frame", {MARKER_SIZE, MARKER_SIZE}, frame);
  parts.icon = Picture(root, "Icon", {ICON_SIZE, ICON_SIZE}, icon);
  parts.abilityIcon = Picture(root, "AbilityIcon", {ICON_SIZE, ICON_SIZE}, ability);
  parts.index = Label(root, "Index", {ICON_SIZE, ICON_SIZE}, 56.0f);
  parts.canvasGroup = root.GetComponent<engine::CanvasGroup>();
  return parts;
}

// Adds the components that every bubble family has in common. The builder adds its graphic
// component before this call, so the root then carries both components that BaseEventView::Init
// looks for.
void FinishMarker(GameObject& root) {
  root.AddComponent<StaticLocationComponent>();
  root.AddComponent<BaseEventView>();
}

void BuildTap(GameObject& root) {
  MarkerRoot(root);
  auto parts = CommonParts(root, "Markers/Bubble/Classic/tap", "Markers/Bubble/Classic/tapFrame",
                           "Markers/Bubble/Classic/ability");
  // The touch area and the feedback come after the pictures, which puts the rating word on top of
  // the marker.
  parts.interactable = TouchArea(root, "Interactable");
  parts.feedbackView = FeedbackView(root, "FeedbackView");
  root.AddComponent<TapBubbleGraphicComponent>()->SetParts(parts);
  FinishMarker(root);
}

engine::GameObject* ProgressEffect(GameObject& parent) {
  engine::Image* ring = Picture(parent, "ProgressEffect", {MARKER_SIZE, MARKER_SIZE}, "Effects/Bubble/HoldProgress");
  // Picture leaves the ring transparent, so its colour is set back to opaque here; the marker's
  // canvas group still hides it until the fade-in.
  ring->SetColor(Color::White());
  auto* particles = ring->gameObject()->AddComponent<engine::ParticleSystem>();
  particles->Main().duration = 1.0f;
  particles->Main().loop = false;
  particles->Main().startLifetime = 0.3f;
  // The particles wait for an explicit start and, not looping, run once for each start.
  particles->Main().playOnAwake = false;
  return ring->gameObject();
}

void BuildHold(GameObject& root) {
  MarkerRoot(root);
  auto parts = CommonParts(root, "Markers/Bubble/Classic/hold", "Markers/Bubble/Classic/holdFrame",
                           "Markers/Bubble/Classic/holdAbility");
  // Created between the common parts and the touch area, so the ring is drawn over the icon.
  engine::GameObject* progress = ProgressEffect(root);
  parts.interactable = TouchArea(root, "Interactable");
  parts.feedbackView = FeedbackView(root, "FeedbackView");
  // A second feedback view beside the rating one, so the continuous effect and the rating do not
  // share one set of texts.
  GUI::EventFeedbackView* continuous = FeedbackView(root, "ContinuousEffect");
  auto* component = root.AddComponent<HoldBubbleGraphicComponent>();
  component->SetParts(parts);
  component->SetHoldParts(continuous, progress);
  FinishMarker(root);
}

void BuildDouble(GameObject& root) {
  MarkerRoot(root);
  DoubleBubbleGraphicComponent::OtherParts other;
  // Drawn first, under both icons; its pivot sits at the first icon.
  RectTransform* bridge = Rect(root, "Bridge", {100.0f, 24.0f});
  // With the pivot at the middle of the left edge, a change of width or angle leaves that end in
  // place and moves only the far end.
  bridge->SetPivot({0.0f, 0.5f});
  // Picture is not used here because it preserves the sprite's aspect, which would keep the image
  // from filling a bridge of another length.
  engine::Image* bridgeImage = bridge->gameObject()->AddComponent<engine::Image>();
  bridgeImage->SetSprite("Markers/Bubble/Bridge");
  bridgeImage->SetRaycastTarget(false);
  auto* bridgeGraphic = bridge->gameObject()->AddComponent<engine::ParticleSystem>();
  bridgeGraphic->Main().playOnAwake = false;
  bridgeGraphic->Main().duration = 1.0f;
  other.bridge = bridge;
  other.bridgeGraphic = bridgeGraphic;

  auto parts = CommonParts(root, "Markers/Bubble/Classic/doubleTap", "Markers/Bubble/Classic/doubleTapFrame",
                           "Markers/Bubble/Classic/ability");
  // The second icon gets its own frame, badge and index with the same sprites and sizes as the
  // first. Nothing here moves them, so both sets lie on top of each other until they are placed.
  other.otherFrame = Picture(root, "OtherFrame", {MARKER_SIZE, MARKER_SIZE}, "Markers/Bubble/Classic/doubleTapFrame");
  other.otherIcon = Picture(root, "OtherIcon", {ICON_SIZE, ICON_SIZE}, "Markers/Bubble/Classic/doubleTap");
  other.otherAbilityIcon = Picture(root, "OtherAbilityIcon", {ICON_SIZE, ICON_SIZE}, "Markers/Bubble/Classic/ability");
  other.otherIndex = Label(root, "OtherIndex", {ICON_SIZE, ICON_SIZE}, 56.0f);
  parts.interactable = TouchArea(root, "Interactable");
  // Each icon has its own touch area, so the component can tell which of the two was touched.
  other.otherInteractable = TouchArea(root, "OtherInteractable");
  parts.feedbackView = FeedbackView(root, "FeedbackView");
  // Separate feedback views let each icon show a rating at its own place.
  other.otherFeedbackView = FeedbackView(root, "OtherFeedbackView");
  auto* component = root.AddComponent<DoubleBubbleGraphicComponent>();
  component->SetParts(parts);
  component->SetOtherParts(other);
  FinishMarker(root);
}

void BuildSwipe(GameObject& root) {
  MarkerRoot(root);
  SwipeBubbleGraphicComponent::SwipeParts swipe;
  // The track starts at the knob and grows toward the end point; the end icon rides its end.
  RectTransform* track = Rect(root, "Slider", {0.0f, 72.0f});
  // Pivoted on its left edge, the track keeps its start on the knob as its width grows from 0.
  track->SetPivot({0.0f, 0.5f});
  engine::Image* trackImage = track->gameObject()->AddComponent<engine::Image>();
  trackImage->SetSprite("Markers/Bubble/Classic/swipeTrack");
  // A sliced sprite stretches only its middle, so the ends of the track keep their shape at any
  // length.
  trackImage->SetType(engine::ImageType::Sliced);
  trackImage->SetRaycastTarget(false);
  RectTransform* fill = Rect(*track->gameObject(), "SliderBackground", {0.0f, 72.0f});
  // Anchors and pivot all sit at the track's left edge, so the fill starts where the track starts
  // and has a width of its own: on a track of 300 units, a fill of 120 covers the first 120.
  fill->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  fill->SetPivot({0.0f, 0.5f});
  engine::Image* fillImage = fill->gameObject()->AddComponent<engine::Image>();
  fillImage->SetSprite("Markers/Bubble/Classic/swipeFill");
  fillImage->SetType(engine::ImageType::Sliced);
  fillImage->SetRaycastTarget(false);
  engine::Image* endIcon =
      Picture(*track->gameObject(), "SliderBackgroundIcon", {ICON_SIZE, ICON_SIZE}, "Markers/Bubble/Classic/swipeEnd");
  // Anchored to the right edge, the icon needs no moving of its own: at width 0 it lies on the
  // knob, and at width 300 it is 300 units along the track.
  endIcon->GetRectTransform()->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  swipe.slider = track;
  swipe.sliderBackground = fill;
  swipe.sliderBackgroundIcon = endIcon;

  // Made after the track, so the knob and its frame are drawn over the track's start.
  auto parts = CommonParts(root, "Markers/Bubble/Classic/swipeStart", "Markers/Bubble/Classic/swipeFrame",
                           "Markers/Bubble/Classic/ability");
  parts.interactable = TouchArea(root, "Interactable");
  parts.feedbackView = FeedbackView(root, "FeedbackView");
  swipe.continuousEffect = FeedbackView(root, "ContinuousEffect");
  auto* component = root.AddComponent<SwipeBubbleGraphicComponent>();
  component->SetParts(parts);
  component->SetSwipeParts(swipe);
  FinishMarker(root);
}

// The colour tints both the sprite and the particles of an effect.
Color RatingColor(EventRating rating) {
  switch (rating) {
  // The colours of the rating words.
  case EventRating::Perfect: return {1.0f, 0.75f, 0.2f, 1.0f};
  case EventRating::Great: return {0.3f, 0.9f, 0.35f, 1.0f};
  case EventRating::Good: return {0.2f, 0.65f, 1.0f, 1.0f};
  // White leaves the sprite's own colours as they are, for ratings without a colour here.
  default: return Color::White();
  }
}

// One tap effect: a sprite burst with its particle system. The effects shown while a finger is
// down loop; the others play once.
void BuildEffect(GameObject& root, const std::string& sprite, EffectType type, EventRating rating) {
  auto* rect = root.AddComponent<RectTransform>();
  // Wider than the marker: (240 - 160) / 2 = 40 units stand out on each side.
  rect->SetSizeDelta({240.0f, 240.0f});
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(RatingColor(rating));
  image->SetRaycastTarget(false);
  auto* particles = root.AddComponent<engine::ParticleSystem>();
  const bool continuous = type == EffectType::Hold || type == EffectType::Swipe;
  particles->Main().loop = continuous;
  // A looping effect repeats every 1.0 s until it is stopped. The others run for 0.6 s, and
  // particles born at the end live 0.4 s longer, so they are over after about 1.0 s.
  particles->Main().duration = continuous ? 1.0f : 0.6f;
  particles->Main().startLifetime = 0.4f;
  particles->Main().startColor = RatingColor(rating);
  // Making a copy does not start it; whoever spawns the effect has to play it.
  particles->Main().playOnAwake = false;
}

void RegisterEffectTemplates() {
  auto table =
      Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<Data::TableDatabase::Records::MarkerEffectRecord>();
  if (table == nullptr) {
    // Without the table no effect is registered, while the marker templates registered before this
    // remain usable.
    return;
  }
  // Keyed by effect name, because several rows, sets or entries may name the same effect and each
  // name is to be registered once.
  std::map<std::string, std::pair<EffectType, EventRating>> effects;
  for (const auto& row : table->Records()) {
    if (row == nullptr) {
      continue;
    }
    for (const auto& set : row->MarkerEffects()) {
      for (const auto& entry : set.effects) {
        if (!entry.Effect().empty()) {
          // The first entry of a name wins, since emplace leaves an existing key alone: if a name
          // is listed as Hold with Perfect and later as Swipe with Good, its template stays Hold
          // with Perfect.
          effects.emplace(entry.Effect(), std::make_pair(entry.Type(), entry.Rating()));
        }
      }
    }
  }
  for (const auto& entry : effects) {
    // The builder runs after this function has returned and the map is gone, so it captures
    // copies. The name serves both as the template's key and as its sprite.
    const std::string name = entry.first;
    const EffectType type = entry.second.first;
    const EventRating rating = entry.second.second;
    engine::TemplateRegistry::Register(
        name, [name, type, rating](GameObject& root) { BuildEffect(root, name, type, rating); });
  }
}

} // namespace

// Registering only stores the builders; objects are made when a template is instantiated. The
// bubble family is registered here directly, the other families through their own Register.
void MarkerTemplates::RegisterMarkerTemplates() {
  engine::TemplateRegistry::Register(BUBBLE_TAP, BuildTap);
  engine::TemplateRegistry::Register(BUBBLE_HOLD, BuildHold);
  engine::TemplateRegistry::Register(BUBBLE_DOUBLE, BuildDouble);
  engine::TemplateRegistry::Register(BUBBLE_SWIPE, BuildSwipe);
  GUI::QTEMarkers::Line::WaterfallTemplates::Register();
  GUI::QTEMarkers::Reflect::ReflectTemplates::Register();
  GUI::QTEMarkers::QTESlots::SlotTemplates::Register();
  // The table is read at this moment, so effects added to it later have no template until this
  // runs again.
  RegisterEffectTemplates();
}

} // namespace Marivel

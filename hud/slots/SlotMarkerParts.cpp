/*
 * Builds the pieces of slot markers in code: rects, pictures, touch areas, bars and feedback
 * texts. Rect is the base that the other child builders start from, while MarkerRoot prepares an
 * existing object. AddBridge and AddSecondIcon combine these builders and record the results in
 * the caller's SlotDoubleParts. Pictures, feedback texts and the marker root start at alpha 0, so
 * a new marker shows little until its alphas are raised.
 */
#include "hud/slots/SlotMarkerParts.h"

#include "engine/ui/CanvasGroup.h"
#include "hud/markers/SlotDoubleMarker.h"
#include "engine/ui/Text.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* SlotMarkerParts::Rect(GameObject& parent, const std::string& name, Vector2 size) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  // Both anchors sit on the parent's centre, so the size below is the piece's own size and does
  // not stretch with the parent.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* SlotMarkerParts::Picture(GameObject& parent, const std::string& name, Vector2 size,
                                        const std::string& sprite) {
  auto* image = Rect(parent, name, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // White keeps the sprite's own colours once the alpha is raised.
  image->SetColor(Color::White().WithAlpha(0.0f));
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  return image;
}

engine::Image* SlotMarkerParts::TouchArea(GameObject& parent, const std::string& name) {
  auto* image = Rect(parent, name, {MARKER_SIZE, MARKER_SIZE})->gameObject()->AddComponent<engine::Image>();
  // The clear colour leaves the area unseen, and with raycasts off it takes no touches until they
  // are turned on.
  image->SetColor(Color::Clear());
  image->SetRaycastTarget(false);
  return image;
}

EventFeedbackView* SlotMarkerParts::FeedbackView(GameObject& parent, const std::string& name) {
  RectTransform* rect = Rect(parent, name, {360.0f, 120.0f});
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  // MarkerRoot sets the root's group to alpha 0. Ignoring parent groups lets the feedback show
  // while the marker itself is hidden or faded.
  group->SetIgnoreParentGroups(true);
  group->SetBlocksRaycasts(false);
  auto label = [&](const char* labelName, Vector2 size, float fontSize) {
    auto* text = Rect(*rect->gameObject(), labelName, size)->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetColor(Color::White().WithAlpha(0.0f));
    text->SetRaycastTarget(false);
    // Each text starts both inactive and transparent, so activating it alone does not make it
    // visible.
    text->gameObject()->SetActive(false);
    return text;
  };
  engine::Text* points = label("ScoreText", {200.0f, 40.0f}, 28.0f);
  engine::Text* word = label("FeedbackText", {360.0f, 90.0f}, 64.0f);
  auto* view = rect->gameObject()->AddComponent<EventFeedbackView>();
  view->SetTexts(points, word);
  view->SetFadeInDuration(0.2f);
  view->SetShakeDuration(0.3f);
  view->SetFadeInScale({0.5f, 0.5f, 0.5f});
  view->SetFadeOutScale({1.2f, 1.2f, 1.2f});
  return view;
}

void SlotMarkerParts::MarkerRoot(GameObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({MARKER_SIZE, MARKER_SIZE});
  // The group's alpha hides the whole marker at once, except for children whose group ignores its
  // parents.
  root.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
}

RectTransform* SlotMarkerParts::Bar(GameObject& parent, const std::string& name, Vector2 size,
                                    const std::string& sprite) {
  RectTransform* bar = Rect(parent, name, size);
  // The pivot is at the left end, so a change of width moves only the right end: going from 100 to
  // 160 adds 60 on the right.
  bar->SetPivot({0.0f, 0.5f});
  auto* image = bar->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return bar;
}

void SlotMarkerParts::AddBridge(GameObject& at, const std::string& family, SlotDoubleParts& other) {
  // The sprite path is built from the family: "Reflect" would give "Reflect/Bridge".
  other.bridge = Bar(at, "Bridge", {100.0f, 24.0f}, family + "/Bridge");
}

void SlotMarkerParts::AddSecondIcon(GameObject& at, GameObject& root, const std::string& family,
                                    SlotDoubleParts& other) {
  other.otherIcon = Picture(at, "OtherIcon", {ICON_SIZE, ICON_SIZE}, family + "/Classic/Double_0");
  other.otherAbilityIcon = Picture(at, "OtherAbilityIcon", {ICON_SIZE, ICON_SIZE}, family + "/Classic/ability");
  other.otherInteractable = TouchArea(at, "OtherInteractable");
  // The feedback hangs on the root and not on the icon's object, so moving or scaling that object
  // alone leaves the feedback where it is.
  other.otherFeedbackView = FeedbackView(root, "OtherFeedbackView");
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots

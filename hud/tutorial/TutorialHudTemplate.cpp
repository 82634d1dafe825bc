/*
 * Builds the tutorial parts of the battle HUD in code and returns pointers to their components.
 * Build puts the task counter, hint line and mix message under the regular layer and the two
 * fingers under the tutorial layer, wiring each part before making it inactive. The local helpers
 * prepare images and top-anchored rectangles, and the Icons table supplies the hint line's icons.
 */
#include "hud/tutorial/TutorialHudTemplate.h"

#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/tutorial/QTETaskView.h"
#include "hud/tutorial/QTETutorialPointer.h"
#include "hud/tutorial/TutorialInstructionView.h"
#include "hud/tutorial/TutorialMixMessageView.h"

#include <string>

namespace Marivel::GUI {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Raycasts are turned off so that these images do not catch touches meant for what lies beneath
// them.
engine::Image* AddImage(RectTransform* rect, const std::string& sprite) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return image;
}

// Anchors and pivot both sit at the top centre, so y is the distance from the parent's top edge to
// the rectangle's own: -150 puts it 150 units below.
RectTransform* TopAnchored(GameObject& parent, const std::string& name, float y, engine::Vector2 size) {
  RectTransform* rect = PopupLayout::Rect(parent, name, {0.0f, y}, size);
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  return rect;
}

// Family and type together form the key under which TutorialInstructionView keeps the icon, so a
// pair should appear once; a second row would replace the first in its map. Waterfall has no
// Double row, so a hint for that pair shows no icon.
struct Icon {
  QTEType family;
  EventTypes type;
  const char* sprite;
};

// The icon of each marker kind a family has, as its markers draw it.
constexpr Icon Icons[] = {
    {QTEType::Bubble, EventTypes::Tap, "Markers/Bubble/Classic/tap"},
    {QTEType::Bubble, EventTypes::Hold, "Markers/Bubble/Classic/hold"},
    {QTEType::Bubble, EventTypes::Double, "Markers/Bubble/Classic/doubleTap"},
    {QTEType::Bubble, EventTypes::Swipe, "Markers/Bubble/Classic/swipeFrame"},
    {QTEType::Waterfall, EventTypes::Tap, "Markers/Waterfall/Classic/Tap_0"},
    {QTEType::Waterfall, EventTypes::Hold, "Markers/Waterfall/Classic/Hold_0"},
    {QTEType::Waterfall, EventTypes::Swipe, "Markers/Waterfall/Classic/Swipe_0"},
    {QTEType::Reflect, EventTypes::Tap, "Markers/Reflect/Classic/Tap_0"},
    {QTEType::Reflect, EventTypes::Hold, "Markers/Reflect/Classic/Hold_0"},
    {QTEType::Reflect, EventTypes::Double, "Markers/Reflect/Classic/Double_0"},
};

} // namespace

TutorialHudTemplate::Parts TutorialHudTemplate::Build(GameObject& regularLayer, GameObject& tutorialLayer) {
  Parts parts;

  RectTransform* task = TopAnchored(regularLayer, "QTETaskView", -150.0f, {300.0f, 90.0f});
  AddImage(task, "Tutorial/TaskBadge")->SetType(engine::ImageType::Sliced);
  engine::Text* taskText = PopupLayout::Label(*task->gameObject(), "TaskText", {0.0f, 0.0f}, {260.0f, 70.0f}, 40.0f);
  parts.taskView = task->gameObject()->AddComponent<QTETaskView>();
  parts.taskView->SetText(taskText);
  task->gameObject()->SetActive(false);

  // The task counter starts 150 units down and is 90 high, so it ends at 240 and this line begins
  // 10 units below it.
  RectTransform* hint = TopAnchored(regularLayer, "TutorialInstructionView", -250.0f, {1100.0f, 110.0f});
  AddImage(hint, "UI/PopupPanel")->SetType(engine::ImageType::Sliced);
  auto* instruction = hint->gameObject()->AddComponent<TutorialInstructionView>();
  for (const Icon& icon : Icons) {
    // The icons share one place. They are not switched off here; the inactive hint object hides
    // them until TutorialInstructionView::Show picks the matching one.
    RectTransform* rect =
        PopupLayout::Rect(*hint->gameObject(), std::string("Icon") + icon.sprite, {-480.0f, 0.0f}, {84.0f, 84.0f});
    AddImage(rect, icon.sprite)->SetPreserveAspect(true);
    instruction->SetIcon(icon.family, icon.type, rect->gameObject());
  }
  engine::Text* hintText =
      PopupLayout::Label(*hint->gameObject(), "InstructionText", {50.0f, 0.0f}, {940.0f, 96.0f}, 36.0f);
  instruction->SetText(hintText);
  parts.instructionView = instruction;
  hint->gameObject()->SetActive(false);

  RectTransform* mix = PopupLayout::Rect(regularLayer, "TutorialMixMessageView", {0.0f, 80.0f}, {1100.0f, 240.0f});
  AddImage(mix, "Tutorial/EventWindow")->SetType(engine::ImageType::Sliced);
  engine::Text* mixText =
      PopupLayout::Label(*mix->gameObject(), "MixMessageText", {0.0f, 0.0f}, {980.0f, 180.0f}, 48.0f);
  // This message never varies with the step, so its text comes from a fixed key on the label and
  // the view gets no label to fill.
  mixText->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(MIX_MESSAGE_KEY);
  parts.mixMessageView = mix->gameObject()->AddComponent<TutorialMixMessageView>();
  mix->gameObject()->SetActive(false);

  // The fingers are re-parented onto the markers they act on; they start on the layer.
  GameObject* fingers = PopupLayout::Stretched(tutorialLayer, "QTETutorialPointer")->gameObject();
  // QTETutorialPointer derives its touch and rest offsets from this size, so changing it also
  // moves those points.
  RectTransform* first = PopupLayout::Rect(*fingers, "FirstFinger", {0.0f, 0.0f}, {110.0f, 150.0f});
  AddImage(first, FINGER_SPRITE);
  RectTransform* second = PopupLayout::Rect(*fingers, "SecondFinger", {0.0f, 0.0f}, {110.0f, 150.0f});
  AddImage(second, FINGER_SPRITE);
  parts.pointer = fingers->AddComponent<QTETutorialPointer>();
  parts.pointer->SetFingers(first, second);
  // The fingers themselves are hidden, not their container: once moved under a marker they would
  // no longer follow the container's state.
  first->gameObject()->SetActive(false);
  second->gameObject()->SetActive(false);
  return parts;
}

} // namespace Marivel::GUI

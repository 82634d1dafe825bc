/*
 * Assembles the tutorial overlay in code as one object tree and hands its pieces to the view that
 * drives them. The root carries the view and the canvas, while everything visible hangs under one
 * content object that the view can switch off without stopping itself. Children are added from
 * back to front: blocker, pointers, panel. The positions and texts set here are starting values,
 * since the view docks the panel and fills in the text and portrait for the step it shows.
 */
#include "hud/tutorial/TutorialOverlayTemplate.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/tutorial/AnimationPointer.h"
#include "hud/tutorial/SimplePointer.h"
#include "hud/tutorial/TutorialView.h"

namespace Marivel::GUI::Tutorial {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 PanelSize{1180.0f, 250.0f};
constexpr Vector2 PortraitSize{200.0f, 200.0f};
constexpr engine::Color BlockerColor{0.02f, 0.0f, 0.06f, 0.72f};
constexpr engine::Color TextColor{0.95f, 0.92f, 1.0f, 1.0f};

engine::Image* AddImage(RectTransform* rect, const std::string& sprite) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  return image;
}

// T is a pointer component that takes its picture through SetGfx. The rect made here carries the
// component, and the view later moves that whole object under the pointed object and back.
template <typename T>
T* BuildPointer(GameObject& holder, const std::string& name, const std::string& sprite) {
  RectTransform* rect = PopupLayout::Rect(holder, name, {0.0f, 0.0f}, {120.0f, 120.0f});
  auto* pointer = rect->gameObject()->AddComponent<T>();
  // The arrow is a child so an animation can move it while the pointer stays on its target.
  RectTransform* arrowRect = PopupLayout::Rect(*rect->gameObject(), "Arrow", {0.0f, 0.0f}, {120.0f, 120.0f});
  engine::Image* arrow = AddImage(arrowRect, sprite);
  // The arrow lies over the object the player has to press, so it must not catch the press itself.
  arrow->SetRaycastTarget(false);
  pointer->SetGfx(arrow);
  return pointer;
}

} // namespace

GameObject* TutorialOverlayTemplate::Build(engine::Camera* uiCamera) {
  GameObject* root = GameObject::Create("TutorialView");
  root->AddComponent<RectTransform>();
  auto* view = root->AddComponent<TutorialView>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(SORTING_ORDER);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  // Without a camera the canvas keeps its default render mode; SwitchToCameraMode on the view can
  // set one later.
  if (uiCamera != nullptr) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);
  }
  view->SetCanvas(canvas);

  // The view switches this child instead of the root, so its Update does not depend on the content
  // being active.
  GameObject* content = PopupLayout::Stretched(*root, "TutorialContent")->gameObject();
  TutorialView::Parts parts;
  // Catches every press outside the lifted object.
  RectTransform* blockerRect = PopupLayout::Stretched(*content, "TutorialBlocker");
  AddImage(blockerRect, "UI/Overlay")->SetColor(BlockerColor);
  parts.screenBlocker = blockerRect->gameObject();

  RectTransform* holder = PopupLayout::Stretched(*content, "TutorialPointers");
  parts.targetObjectHolder = holder;
  view->AddPointer(PointerType::Simple,
                   BuildPointer<SimplePointer>(*holder->gameObject(), "TutorialPointer", "Tutorial/Pointer"));
  view->AddPointer(PointerType::Animation, BuildPointer<AnimationPointer>(
                                               *holder->gameObject(), "TutorialAnimatedPointer", "Tutorial/Pointer"));

  // The zero position is a placeholder: Dock replaces the pivot, anchors and position for a step,
  // but the size stays as set here.
  RectTransform* panel = PopupLayout::Rect(*content, "TutorialPanel", {0.0f, 0.0f}, PanelSize);
  parts.panel = panel;
  engine::Image* background = AddImage(panel, "UI/PopupPanel");
  background->SetType(engine::ImageType::Sliced);
  parts.panelBackground = background;
  // The background is the button's graphic, so the view can let presses through the panel by
  // turning off the raycast target of this one image.
  auto* panelButton = panel->gameObject()->AddComponent<engine::Button>();
  panelButton->SetTargetGraphic(background);
  parts.panelButton = panelButton;

  // Centre x is -590 + 30 + 100 = -460, so the frame covers -560 to -360 and leaves 30 units to
  // the panel's left edge.
  RectTransform* block = PopupLayout::Rect(*panel->gameObject(), "TutorialPortraitBlock",
                                           {-PanelSize.x / 2.0f + 30.0f + PortraitSize.x / 2.0f, 20.0f}, PortraitSize);
  AddImage(block, "Tutorial/PortraitFrame")->SetRaycastTarget(false);
  RectTransform* portraitRect = PopupLayout::Rect(*block->gameObject(), "TutorialPortrait", {0.0f, 0.0f},
                                                  {PortraitSize.x - 24.0f, PortraitSize.y - 24.0f});
  engine::Image* portrait = AddImage(portraitRect, "");
  // With the raycast off on both frame and portrait, a tap on the picture reaches the panel button
  // behind it.
  portrait->SetRaycastTarget(false);
  parts.portrait = portrait;
  parts.portraitBlock = block->gameObject();

  // Beside the portrait, above the OK button.
  const float textLeft = -PanelSize.x / 2.0f + 60.0f + PortraitSize.x;
  // With the present sizes textLeft is -590 + 60 + 200 = -330 and the width is 590 - 40 + 330 =
  // 880, so the text is centred at x 110 and ends 40 units before the right edge.
  const float textWidth = PanelSize.x / 2.0f - 40.0f - textLeft;
  engine::Text* message = PopupLayout::Label(*panel->gameObject(), "TutorialMessage",
                                             {textLeft + textWidth / 2.0f, 30.0f}, {textWidth, 150.0f}, 38.0f);
  message->SetColor(TextColor);
  view->SetMessageText(message);

  engine::Text* caption = nullptr;
  // The centre is at (440, -115) and the height is 84, so the button's top is at -73, below the
  // text's lower edge at -45, and its bottom hangs 32 units under the panel.
  engine::Button* ok = PopupLayout::ButtonWithCaption(*panel->gameObject(), "TutorialOkButton",
                                                      {PanelSize.x / 2.0f - 150.0f, -PanelSize.y / 2.0f + 10.0f},
                                                      {220.0f, 84.0f}, &caption);
  parts.okButton = ok;
  parts.okCaption = caption;

  // SetParts also switches the blocker off, so it has to exist by now.
  view->SetParts(parts);
  view->SetObjectToHide(content);
  return root;
}

} // namespace Marivel::GUI::Tutorial

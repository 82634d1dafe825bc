/*
 * Builds the event tutorial's window and runs its demonstration loop. OnInitialize turns on the
 * demonstration layer and the render texture, then plays an opening sequence whose last step calls
 * DemonstrateEvent. That method shows the marker and schedules a press, a release and per-frame
 * drags, and the release calls it again, so the loop runs until the timer is disposed. OnClose and
 * OnDestroy both undo this state, and the helpers they share tolerate a second call. Callbacks
 * reach the window through a Ref, because they can fire after it has gone.
 */
#include "hud/tutorial/EventTutorialWindowView.h"

#include "battle/rating/EventsResultFactory.h"
#include "battle/services/IBattleUIManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "battle/services/BattlePorts.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/markers/BaseEventView.h"
#include "hud/tutorial/QTETutorialPointer.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel::GUI {
namespace {

using Common::Container::ContainerManager;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 WindowSize{1500.0f, 860.0f};
constexpr Vector2 FrameSize{880.0f, 495.0f};
// The frame's border, left uncovered by the picture.
constexpr float FrameRim = 12.0f;
// A colour buffer of 8 bits a channel and a depth buffer of this many bits.
constexpr int TextureDepth = 32;
constexpr const char* TITLE_KEY = "EVENT_TUTORIAL_TITLE";
constexpr const char* OK_KEY = "TUTORIAL_OK";

// Looked up afresh on each call instead of being kept, so callers must check for null every time.
IBattleUIManager* BattleUI() { return ContainerManager::Find<IBattleUIManager>().get(); }

} // namespace

void EventTutorialWindowView::RegisterTemplate() {
  // The key is put together from DialogManager's own path and class name, so it follows a change
  // to either of them.
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<EventTutorialWindowView>(),
                                     [](GameObject& root) { BuildTemplate(root); });
}

void EventTutorialWindowView::BuildTemplate(GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<EventTutorialWindowView>();
  Parts parts;
  parts.canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  parts.overlay = overlay->gameObject()->AddComponent<engine::Button>();

  engine::RectTransform* window = PopupLayout::Rect(root, "Window", {0.0f, 0.0f}, WindowSize);
  parts.window = window;
  // The body is a separate rectangle under the window because the two are scaled apart: opening
  // stretches the body from zero height, closing flattens the window.
  engine::RectTransform* body = PopupLayout::Stretched(*window->gameObject(), "Body");
  parts.body = body;
  auto* panel = body->gameObject()->AddComponent<engine::Image>();
  panel->SetSprite("Tutorial/EventWindow");
  panel->SetType(engine::ImageType::Sliced);

  parts.titleText = PopupLayout::Label(*body->gameObject(), "Title", {0.0f, 360.0f}, {1200.0f, 90.0f}, 60.0f);
  parts.titleText->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(TITLE_KEY);

  engine::RectTransform* frame =
      PopupLayout::Rect(*body->gameObject(), "DemonstrationFrame", {-250.0f, 20.0f}, FrameSize);
  auto* frameImage = frame->gameObject()->AddComponent<engine::Image>();
  frameImage->SetSprite("Tutorial/DemoFrame");
  frameImage->SetType(engine::ImageType::Sliced);
  // The picture fills the frame's height inside its rim; its width follows the camera's aspect
  // once the window opens.
  engine::RectTransform* inside = PopupLayout::Stretched(*frame->gameObject(), "DemonstrationArea");
  // A rim of 12 on both sides leaves 880 - 24 = 856 by 495 - 24 = 471 for the picture.
  inside->SetSizeDelta({-2.0f * FrameRim, -2.0f * FrameRim});
  engine::RectTransform* picture = PopupLayout::Stretched(*inside->gameObject(), "DemonstrationImage");
  // Both horizontal anchors sit at the centre, so the x of the size delta is the width itself,
  // while the vertical anchors span the area and a y of 0 means its full height.
  // CreateRenderTexture relies on this when it sets the width.
  picture->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  picture->SetSizeDelta({FrameSize.x - 2.0f * FrameRim, 0.0f});
  auto* image = picture->gameObject()->AddComponent<engine::RawImage>();
  image->SetRaycastTarget(false);
  parts.demonstrationImage = image;

  parts.message = PopupLayout::Label(*body->gameObject(), "Message", {470.0f, 40.0f}, {480.0f, 440.0f}, 40.0f);
  engine::Text* caption = nullptr;
  parts.okButton =
      PopupLayout::ButtonWithCaption(*body->gameObject(), "OkButton", {470.0f, -300.0f}, {320.0f, 110.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(OK_KEY);
  view->SetParts(parts);
}

void EventTutorialWindowView::SetParts(const Parts& parts) {
  demonstrationImage = parts.demonstrationImage;
  titleText = parts.titleText;
  message = parts.message;
  okButton = parts.okButton;
  overlay = parts.overlay;
  window = parts.window;
  body = parts.body;
  canvasGroup = parts.canvasGroup;
}

// Null when the data carries no view or one that is not a BaseEventView. Callers treat that as
// nothing to demonstrate.
QTEMarkers::BaseEventView* EventTutorialWindowView::DemonstratedView() const {
  return dynamic_cast<QTEMarkers::BaseEventView*>(data.EventView);
}

// The running battle's level decides the family. Without a battle or its stage info it falls back
// to Bubble, which gives the press times of the non-Reflect branch.
QTEType EventTutorialWindowView::Family() const {
  if (const auto battle = BattlePorts::Get().RunningBattle) {
    if (const auto level = battle->StageInfo()) {
      return level->QTEType;
    }
  }
  return QTEType::Bubble;
}

bool EventTutorialWindowView::IsOkButtonShown() const {
  const engine::Button* ok = okButton.Get();
  return ok != nullptr && ok->gameObject()->ActiveSelf();
}

void EventTutorialWindowView::ShowOkButton() {
  if (engine::Button* ok = okButton.Get()) {
    ok->gameObject()->SetActive(true);
  }
}

void EventTutorialWindowView::OnInitialize() {
  // Localized here as well as in the hint line, so a key in the level file reads in every language.
  if (engine::Text* text = message.Get()) {
    text->SetText(Localization::LocalizationManager::GetLocalizedString(data.Text));
  }
  const engine::Ref<EventTutorialWindowView> self(this);
  if (engine::Button* ok = okButton.Get()) {
    // Clear the listeners before adding one, so initializing the same window again does not make a
    // click run twice.
    ok->OnClick().RemoveAllListeners();
    ok->OnClick().AddListener([self] {
      if (EventTutorialWindowView* view = self.Get()) {
        view->OnOkButtonClicked();
      }
    });
    // Hidden until the first simulated release, or until there turns out to be nothing to
    // demonstrate.
    ok->gameObject()->SetActive(false);
  }
  if (engine::Button* back = overlay.Get()) {
    back->OnClick().RemoveAllListeners();
    back->OnClick().AddListener([self] {
      if (EventTutorialWindowView* view = self.Get()) {
        view->OnOverlayClicked();
      }
    });
  }
  // This check comes before the fade and scale are reset below. Returning here therefore leaves
  // the window visible, with an OK button that can be pressed.
  if (BattleUI() == nullptr) {
    engine::Debug::LogError(
        "To show EventTutorialWindowView BattleUIManager should be contained in the ContainerManager");
    ShowOkButton();
    return;
  }
  ShowDemonstrationLayer();
  CreateRenderTexture();

  StopTweens();
  if (engine::RectTransform* rect = window.Get()) {
    // OnClose squashes the window to zero height, so a window that is opened again needs its full
    // scale back.
    rect->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
  }
  if (engine::RectTransform* rect = body.Get()) {
    rect->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
  }
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group != nullptr) {
    group->SetAlpha(0.0f);
  }
  const EventTypes type = data.EventType;
  // The steps run one after another: with the default durations, 0.3 s of fading, 0.5 s of
  // stretching, and the demonstration starts at about 0.8 s. A missing canvas group or body only
  // drops its own step.
  opening = platform::tween::Tweens::CreateSequence();
  if (group != nullptr) {
    engine::Ref<engine::CanvasGroup> groupRef(group);
    opening->Append(
        platform::tween::Tweens::To<float>([groupRef] { return groupRef.Get() != nullptr ? groupRef->Alpha() : 1.0f; },
                                           [groupRef](float alpha) {
                                             if (engine::CanvasGroup* g = groupRef.Get()) {
                                               g->SetAlpha(alpha);
                                             }
                                           },
                                           1.0f, fadeDuration));
  }
  if (engine::RectTransform* rect = body.Get()) {
    opening->Append(platform::tween::TransformTweens::Scale(rect, 1.0f, scaleDuration));
  }
  opening->AppendCallback([self, type] {
    if (EventTutorialWindowView* view = self.Get()) {
      // The model is created once here, and the same one is passed on from cycle to cycle.
      view->DemonstrateEvent(CreateModel(type));
    }
  });
  opening->SetTarget(this);
}

void EventTutorialWindowView::ShowDemonstrationLayer() {
  IBattleUIManager* ui = BattleUI();
  engine::Transform* container = ui != nullptr ? ui->EventTutorialEventViewsContainer() : nullptr;
  GameObject* layer = container != nullptr ? container->gameObject()->Parent() : nullptr;
  if (layer == nullptr) {
    return;
  }
  // Remembered so that HideDemonstrationLayer undoes only what this window turned on. When it is
  // null, hiding does nothing.
  demonstrationLayer = layer;
  layer->SetActive(true);
  if (auto* hud = dynamic_cast<BattleUIManager*>(ui)) {
    hud->SetDemonstrating(true);
  }
}

void EventTutorialWindowView::HideDemonstrationLayer() {
  GameObject* layer = demonstrationLayer.Get();
  if (layer == nullptr) {
    return;
  }
  if (auto* hud = dynamic_cast<BattleUIManager*>(BattleUI())) {
    hud->SetDemonstrating(false);
  }
  // Between windows nothing of the demonstration (the fingers, the tutorial slot row) shows over
  // the battle.
  layer->SetActive(false);
  demonstrationLayer = nullptr;
}

void EventTutorialWindowView::CreateRenderTexture() {
  // Drops an earlier texture first, so the window owns at most one.
  ReleaseRenderTexture();
  IBattleUIManager* ui = BattleUI();
  auto* hud = dynamic_cast<BattleUIManager*>(ui);
  Vector2 size = hud != nullptr ? hud->ScreenSize() : Vector2{};
  // Without the concrete HUD, or with a screen size that is not positive, the reference resolution
  // is used, so the texture never gets an empty side.
  if (size.x <= 0.0f || size.y <= 0.0f) {
    size = engine::Screen::ReferenceResolution;
  }
  texture = std::make_shared<engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), TextureDepth,
                                                    engine::RenderTextureFormat::ARGB32);
  GameObject* cameraObject = data.Camera;
  engine::Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (cameraObject != nullptr) {
    cameraObject->SetActive(true);
  }
  if (camera != nullptr) {
    camera->SetTargetTexture(texture);
  }
  engine::RawImage* image = demonstrationImage.Get();
  if (image == nullptr) {
    return;
  }
  image->SetTexture(texture);
  // As wide as the camera's picture at the height the anchors give it.
  if (engine::RectTransform* rect = image->GetRectTransform()) {
    const float aspect = camera != nullptr ? camera->Aspect() : texture->Aspect();
    // For example, a height of 471 and an aspect of 16:9 give a width of about 837, which fits the
    // 856 available.
    rect->SetSizeDelta({rect->Height() * aspect, 0.0f});
  }
}

void EventTutorialWindowView::ReleaseRenderTexture() {
  if (texture == nullptr) {
    return;
  }
  // The camera and the raw image were given this texture too, so it is released explicitly instead
  // of relying on the last pointer going away.
  texture->Release();
  texture = nullptr;
}

// Tap and Hold keep the defaults, with both points at zero. Swipe sets its two points 0.05 to
// either side of the centre. Double sets them 0.15 to either side and halves the score to 50, so
// its two markers still add up to 100.
EventModelPtr EventTutorialWindowView::CreateModel(EventTypes type) {
  float score = 100.0f;
  Vector2 first{0.0f, 0.0f};
  Vector2 second{0.0f, 0.0f};
  int firstStartingSlot = 2;
  if (type == EventTypes::Swipe) {
    first = {-0.05f, 0.0f};
    second = {0.05f, 0.0f};
  } else if (type == EventTypes::Double) {
    score = 50.0f;
    first = {-0.15f, 0.0f};
    second = {0.15f, 0.0f};
    firstStartingSlot = 1;
  }
  return std::make_shared<EventModel>(1, type, 1.0f, 1.0f, 1.0f, score, first, second, firstStartingSlot, 2, 3, 3, 1,
                                      0.0f, false);
}

// Seconds from showing the marker to the press. With a life time of 1.0, a Tap or Double is
// pressed at 1 + 0.7 - 0.1 - 0.1 = 1.5, or on Reflect at 1 + 0.35 - 0.025 - 0.1 = 1.225. A Hold is
// pressed at 1.6, or at 1.3 on Reflect. A Swipe is pressed at 1.6 in every family.
float EventTutorialWindowView::PressTime(const EventModel& model, QTEType family) {
  const float lifeTime = model.LifeTime();
  float press = lifeTime + 0.7f - 0.1f;
  switch (model.EventType()) {
  case EventTypes::Tap:
  case EventTypes::Double:
    if (family == QTEType::Reflect) {
      press = lifeTime + 0.35f - 0.025f;
    }
    return press - 0.1f;
  case EventTypes::Hold: return family == QTEType::Reflect ? lifeTime + 0.35f - 0.05f : press;
  default: return press;
  }
}

// Seconds between press and release. Only a Hold takes the time from its model; a Tap pressed at
// 1.5 is released at 1.6.
float EventTutorialWindowView::HoldTime(const EventModel& model) {
  switch (model.EventType()) {
  case EventTypes::Hold: return model.GoalTime();
  case EventTypes::Swipe: return 0.5f;
  default: return 0.1f;
  }
}

platform::rx::DisposablePtr EventTutorialWindowView::SimulatePlayerInput(const EventModel& model,
                                                                         std::function<void()> onPointerDown,
                                                                         std::function<void()> onPointerUp,
                                                                         std::function<void(float)> onDrag) {
  const float press = PressTime(model, Family());
  const float hold = HoldTime(model);
  auto handle = std::make_shared<platform::rx::CompositeDisposable>();
  handle->Add(platform::rx::MainThreadScheduler::Schedule(press, std::move(onPointerDown)));
  handle->Add(platform::rx::MainThreadScheduler::Schedule(press + hold, std::move(onPointerUp)));
  // The drag callback runs from the first frame, before the press as well, so it has to decide for
  // itself when to act. It receives the hold time to work out its speed. The caller must keep the
  // returned handle, since disposing it is what cancels the input.
  handle->Add(platform::rx::FrameStreams::EveryUpdate([onDrag = std::move(onDrag), hold] { onDrag(hold); }, this));
  return handle;
}

void EventTutorialWindowView::DemonstrateEvent(const EventModelPtr& model) {
  QTEMarkers::BaseEventView* view = DemonstratedView();
  if (model == nullptr || view == nullptr) {
    engine::Debug::LogWarning("EventTutorialWindowView: nothing to demonstrate; OK closes the window");
    ShowOkButton();
    return;
  }
  // Listeners hear of the cycle before the marker is shown, and they hear of it again on every
  // repeat.
  OnEventDemonstratedEvent.Invoke(model, data.EventView);
  view->Show(model);
  if (data.AdditionalUI != nullptr) {
    data.AdditionalUI->SetActive(true);
  }
  // Only a Swipe has somewhere to drag to. For other kinds the target is the icon itself, the
  // length is 0, and the direction stays zero instead of being divided by that length.
  const Vector3 target = model->EventType() == EventTypes::Swipe ? view->SecondPosition() : view->IconPosition();
  const Vector3 delta = target - view->IconPosition();
  dragLength = delta.Magnitude();
  dragDirection = dragLength > 0.0f ? delta * (1.0f / dragLength) : Vector3{};
  // Each cycle starts again from the icon, because the previous one left the point beyond the
  // target.
  dragPoint = view->IconPosition();

  if (timer != nullptr) {
    // Cancels what is left of the previous cycle, including its per-frame drag, so two cycles
    // never feed the marker at once.
    timer->Dispose();
  }
  const engine::Ref<EventTutorialWindowView> self(this);
  const EventTypes type = model->EventType();
  auto down = [self, type] {
    EventTutorialWindowView* window = self.Get();
    QTEMarkers::BaseEventView* marker = window != nullptr ? window->DemonstratedView() : nullptr;
    if (marker == nullptr) {
      return;
    }
    // The plain tap is for the first icon. A Double also needs the second icon pressed in the same
    // call, and the release below mirrors this.
    marker->SimulateTap();
    if (type == EventTypes::Double) {
      marker->SimulateTap(
          QTEMarkers::TapData(marker->SecondPosition(), marker->SecondPosition(), marker->SecondIcon()));
    }
  };
  auto up = [self, model, type] {
    EventTutorialWindowView* window = self.Get();
    QTEMarkers::BaseEventView* marker = window != nullptr ? window->DemonstratedView() : nullptr;
    if (marker == nullptr) {
      return;
    }
    window->ShowOkButton();
    marker->SimulateRelease();
    marker->ShowResultEffect(
        EventsResultFactory::Create(*model, 1.0f, window->Family(), EventRating::Miss, EventRating::Perfect));
    if (type == EventTypes::Double) {
      marker->SimulateRelease(
          QTEMarkers::TapData(marker->SecondPosition(), marker->SecondPosition(), marker->SecondIcon()));
    }
    // Kept last: it shows the marker again and replaces the timer, so the release and the result
    // effect must already have been applied to the finished cycle.
    window->DemonstrateEvent(model);
  };
  auto drag = [self, type](float duration) {
    EventTutorialWindowView* window = self.Get();
    QTEMarkers::BaseEventView* marker = window != nullptr ? window->DemonstratedView() : nullptr;
    // Until the marker has been interacted with, the point stays at the icon, so the wait before
    // the press does not use up any of the path.
    if (marker == nullptr || type != EventTypes::Swipe || !marker->InteractedOnce() || duration <= 0.0f) {
      return;
    }
    // The point reaches the target halfway through the hold and keeps going until the release.
    window->dragPoint += window->dragDirection * (engine::Time::DeltaTime() * window->dragLength * 2.0f / duration);
    marker->SimulateDrag(QTEMarkers::TapData(window->dragPoint, marker->IconPosition(), marker->Icon()));
  };
  timer = SimulatePlayerInput(*model, std::move(down), std::move(up), std::move(drag));
}

void EventTutorialWindowView::OnOkButtonClicked() {
  if (data.Camera != nullptr) {
    data.Camera->SetActive(false);
  }
  if (data.AdditionalUI != nullptr) {
    data.AdditionalUI->SetActive(false);
  }
  if (data.OkAction) {
    // The action runs before Close, while the window has not yet begun its own teardown.
    data.OkAction();
  }
  Close();
}

void EventTutorialWindowView::StopTweens() {
  if (opening != nullptr) {
    opening->Kill();
    opening = nullptr;
  }
  if (closing != nullptr) {
    closing->Kill();
    closing = nullptr;
  }
}

void EventTutorialWindowView::OnClose() {
  // Killing the opening sequence also drops its last step, so a window closed early does not start
  // a demonstration afterwards.
  StopTweens();
  if (engine::RectTransform* rect = window.Get()) {
    closing = platform::tween::TransformTweens::Scale(rect, Vector3(1.0f, 0.0f, 1.0f), scaleDuration);
  }
  if (QTEMarkers::BaseEventView* view = DemonstratedView()) {
    view->Hide();
  }
  if (timer != nullptr) {
    // Without this the pending release would start another cycle on the marker that was just
    // hidden.
    timer->Dispose();
    timer = nullptr;
  }
  // A swipe's pending hand-over must not move a finger after the window is gone.
  if (IBattleUIManager* ui = BattleUI()) {
    if (auto* pointer = dynamic_cast<QTETutorialPointer*>(ui->QTETutorialPointer())) {
      pointer->Stop();
    }
  }
  ReleaseRenderTexture();
  HideDemonstrationLayer();
  // Raised last, when the timer, the texture and the layer are already gone, so a listener finds
  // the demonstration fully stopped.
  OnClosedEvent.Invoke();
}

// Covers a window destroyed without being closed. After OnClose the timer, texture and layer are
// already null and their steps do nothing, while a closing tween still in progress is killed here.
void EventTutorialWindowView::OnDestroy() {
  StopTweens();
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
  ReleaseRenderTexture();
  HideDemonstrationLayer();
}

} // namespace Marivel::GUI

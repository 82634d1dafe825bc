#include "hud/settings/PreviewScreen.h"

#include "engine/ui/RectTransform.h"
#include "hud/battle/ISlotRowView.h"
#include "hud/settings/LiveSettingsAccess.h"
#include "hud/slots/SlotTemplates.h"

namespace Marivel::GUI {

void PreviewScreen::SetParts(const Parts& parts) {
  slotHolder = parts.slotHolder;
  tapSample = parts.tapSample;
  holdSample = parts.holdSample;
  otherSample = parts.otherSample;
}

void PreviewScreen::Awake() {
  listener = Common::EventsSystem::Callback<QTEType>([this](const QTEType& type) { OnModeChanged(type); });
  Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().AddListener(LiveSettingsEvents::ModeChanged,
                                                                                  listener);
}

void PreviewScreen::OnDestroy() {
  Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().RemoveListener(LiveSettingsEvents::ModeChanged,
                                                                                     listener);
}

int PreviewScreen::SlotRowCopies() const {
  const engine::GameObject* holder = slotHolder.Get();
  return holder != nullptr ? holder->ChildCount() : 0;
}

void PreviewScreen::ShowSprites(QTEType type) {
  const LiveSettings* live = LiveSettingsAccess::Settings();
  std::string tap;
  std::string hold;
  std::string other;
  if (live != nullptr) {
    if (type == QTEType::Bubble && live->BubbleMarkerSprites() != nullptr) {
      tap = live->BubbleMarkerSprites()->icon;
      hold = live->BubbleMarkerSprites()->hold;
      other = live->BubbleMarkerSprites()->doubleTap;
    } else if (type == QTEType::Reflect && live->ReflectMarkerSprites() != nullptr) {
      tap = live->ReflectMarkerSprites()->icon;
      other = live->ReflectMarkerSprites()->x2;
    } else if (live->WaterfallMarkerSprites() != nullptr) {
      tap = live->WaterfallMarkerSprites()->icon;
      other = live->WaterfallMarkerSprites()->abilitySwipe;
    }
  }
  for (auto [image, sprite] :
       {std::pair{tapSample.Get(), tap}, std::pair{holdSample.Get(), hold}, std::pair{otherSample.Get(), other}}) {
    if (image != nullptr) {
      image->SetSprite(sprite);
      image->gameObject()->SetActive(!sprite.empty());
    }
  }
}

void PreviewScreen::OnModeChanged(QTEType type) {
  if (type != QTEType::Bubble && type != QTEType::Waterfall && type != QTEType::Reflect) {
    return;
  }
  shown = type;
  ShowSprites(type);
  engine::GameObject* holder = slotHolder.Get();
  if (holder == nullptr) {
    return;
  }
  if (engine::GameObject* copy = qteSlotsView.Get()) {
    engine::Object::DestroyImmediate(copy);
  }
  qteSlotsView = nullptr;
  if (type == QTEType::Bubble) {
    return;
  }
  // A screen-sized copy, built from the chosen design, of which only the family's row shows.
  engine::GameObject* copy = engine::GameObject::Create("SlotRowCopy", holder);
  copy->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  const auto rows = QTEMarkers::QTESlots::SlotTemplates::BuildRows(*copy);
  ISlotRowView* keep = type == QTEType::Waterfall ? rows.line : rows.reflect;
  ISlotRowView* drop = type == QTEType::Waterfall ? rows.reflect : rows.line;
  if (drop != nullptr) {
    drop->Hide();
  }
  if (keep != nullptr) {
    keep->Show();
  }
  qteSlotsView = copy;
}

} // namespace Marivel::GUI

/*
 * Turns the first sprite-set row of the table into three strips of toggles and carries the
 * player's pick into the live settings. Start runs the collection once: it fills the settable
 * positions first and then builds the tabs, because a tab that reports being switched on is
 * answered by OnSelect, which looks its position up in that same list. OnSelect stores the
 * position and broadcasts the family, which makes the preview redraw. The default button takes the
 * same path by switching toggles, and OnDestroy detaches the callbacks that hold this object.
 */
#include "hud/settings/MarkerSpritesChanger.h"

#include "engine/core/Check.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/tables/MarkerSpritesRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/settings/LiveSettingsAccess.h"

namespace Marivel::GUI {
namespace {

using Data::TableDatabase::Records::MarkerSpritesRecord;

// Null stands alike for a missing table, an empty one and a null first row, so the caller needs a
// single test.
std::shared_ptr<const MarkerSpritesRecord> FirstRecord() {
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<MarkerSpritesRecord>();
  return table != nullptr && !table->Records().empty() ? table->Records().front() : nullptr;
}

// Fills both lists in step, so entry k of each describes tab k. With sets flagged yes, no, yes the
// positions become 0 and 2, and choosing tab 1 stores 2.
template <typename T>
void CollectSettable(const std::vector<T>& sets, std::vector<int>& positions, std::vector<std::string>& icons) {
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].isSettable) {
      positions.push_back(static_cast<int>(i));
      icons.push_back(sets[i].icon);
    }
  }
}

} // namespace

void MarkerSpritesChanger::SetParts(engine::GameObject* waterfallArea, engine::GameObject* reflectArea,
                                    engine::GameObject* bubbleArea, engine::Button* button) {
  waterfallMarkersArea = waterfallArea;
  reflectMarkersArea = reflectArea;
  bubbleMarkersArea = bubbleArea;
  defaultButton = button;
}

// The family is an index into ORDER and must lie in 0 to 2; it isn't checked here. The default
// branch serves Bubble.
engine::GameObject* MarkerSpritesChanger::Area(int family) const {
  switch (ORDER[static_cast<std::size_t>(family)]) {
  case QTEType::Waterfall: return waterfallMarkersArea.Get();
  case QTEType::Reflect: return reflectMarkersArea.Get();
  default: return bubbleMarkersArea.Get();
  }
}

void MarkerSpritesChanger::Start() {
  if (engine::Button* button = defaultButton.Get()) {
    defaultListener = button->OnClick().AddListener([this] { SetDefault(); });
  }
  Collect();
}

void MarkerSpritesChanger::Collect() {
  const auto record = FirstRecord();
  LiveSettings* live = LiveSettingsAccess::Settings();
  CHECK_OR_RETURN_VOID(record != nullptr && live != nullptr);
  std::array<std::vector<std::string>, FAMILIES> icons;
  // The literal indexes 0, 1 and 2 here and in the active list must follow ORDER, since Area and
  // OnSelect translate the same index through it.
  CollectSettable(record->WaterfallSprites(), settable[0], icons[0]);
  CollectSettable(record->ReflectSprites(), settable[1], icons[1]);
  CollectSettable(record->BubbleSprites(), settable[2], icons[2]);
  // All three stored choices are read before any tab exists, so reports from tabs being built
  // can't alter what is compared.
  const int active[FAMILIES] = {live->WaterfallMarkerSpriteIndex(), live->ReflectMarkerSpriteIndex(),
                                live->BubbleMarkerSpriteIndex()};
  for (int family = 0; family < FAMILIES; ++family) {
    BuildTabs(family, icons[static_cast<std::size_t>(family)], active[family]);
  }
}

void MarkerSpritesChanger::BuildTabs(int family, const std::vector<std::string>& icons, int active) {
  engine::GameObject* area = Area(family);
  if (area == nullptr) {
    return;
  }
  auto* group = area->GetComponent<engine::ToggleGroup>();
  const std::vector<int>& positions = settable[static_cast<std::size_t>(family)];
  for (std::size_t k = 0; k < icons.size(); ++k) {
    // Made switched off, so the tab's own set-up sees its toggle and image.
    engine::GameObject* tabObject = engine::GameObject::Create("SpritesTab" + std::to_string(k), area);
    tabObject->SetActive(false);
    auto* rect = tabObject->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({130.0f, 130.0f});
    // Tabs stand 160 apart: the centres of the first three are at -80, 80 and 240.
    rect->SetAnchoredPosition({-80.0f + 160.0f * static_cast<float>(k), 0.0f});
    auto* image = tabObject->AddComponent<engine::Image>();
    image->SetSprite(icons[k]);
    image->SetPreserveAspect(true);
    auto* toggle = tabObject->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(image);
    auto* tab = tabObject->AddComponent<Scripts::GUI::Tabs::TabWithImage>();
    tab->SetToggle(toggle);
    tab->SetImage(image);
    tab->SetSpriteIndex(static_cast<int>(k));
    tabObject->SetActive(true);
    // Attached before the stored choice is switched on below, so that a report of it also reaches
    // OnSelect.
    tab->ToggleIsOnEvent().Add([this, family](int index) { OnSelect(family, index); });
    toggle->SetGroup(group);
    tabs[static_cast<std::size_t>(family)].emplace_back(tab);
    // The stored value is a position in the full list, hence the lookup. If that position isn't
    // settable, no tab is switched on here.
    if (positions[k] == active) {
      toggle->SetIsOn(true);
    }
  }
}

Scripts::GUI::Tabs::TabWithImage* MarkerSpritesChanger::Tab(int family, int index) const {
  const auto& strip = tabs[static_cast<std::size_t>(family)];
  return index >= 0 && index < static_cast<int>(strip.size()) ? strip[static_cast<std::size_t>(index)].Get() : nullptr;
}

void MarkerSpritesChanger::OnSelect(int family, int settableIndex) {
  LiveSettings* live = LiveSettingsAccess::Settings();
  const std::vector<int>& positions = settable[static_cast<std::size_t>(family)];
  CHECK_OR_RETURN_VOID(live != nullptr && settableIndex >= 0 && settableIndex < static_cast<int>(positions.size()));
  // The setting is written before the broadcast because the preview rebuilds its sample on hearing
  // it.
  const int position = positions[static_cast<std::size_t>(settableIndex)];
  switch (ORDER[static_cast<std::size_t>(family)]) {
  case QTEType::Waterfall: live->SetWaterfallMarkerSpriteIndex(position); break;
  case QTEType::Reflect: live->SetReflectMarkerSpriteIndex(position); break;
  default: live->SetBubbleMarkerSpriteIndex(position); break;
  }
  LiveSettingsAccess::BroadcastModeChanged(ORDER[static_cast<std::size_t>(family)]);
}

// Selects the first settable set of each family, which need not be position 0 of the full list. An
// empty strip is passed over.
void MarkerSpritesChanger::SetDefault() {
  for (int family = 0; family < FAMILIES; ++family) {
    if (auto* tab = Tab(family, 0)) {
      tab->Toggle()->SetIsOn(true);
    }
  }
}

// The callbacks capture this object, so they must go before it does. The button's listener stays
// at -1 if Start never attached one.
void MarkerSpritesChanger::OnDestroy() {
  if (engine::Button* button = defaultButton.Get(); button != nullptr && defaultListener >= 0) {
    button->OnClick().RemoveListener(defaultListener);
  }
  for (auto& strip : tabs) {
    for (auto& tab : strip) {
      if (auto* live = tab.Get()) {
        live->ToggleIsOnEvent().Clear();
      }
    }
  }
}

} // namespace Marivel::GUI

#pragma once

#include "engine/core/Component.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace Marivel::GUI {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp };

// Forwards pointer notifications of its object to the callbacks of matching entries, in entry order.
// Not a click handler, so it never changes which object takes a click.
class EventTrigger : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerDown;
    engine::UIEvent<engine::PointerEventData&> callback;
  };

  std::vector<Entry>& Triggers() { return triggers; }
  // Adds an entry for `type` and returns its callback list.
  engine::UIEvent<engine::PointerEventData&>& Add(EventTriggerType type) {
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback;
  }

  void OnPointerEnter(engine::PointerEventData& eventData) override {
    Execute(EventTriggerType::PointerEnter, eventData);
  }
  void OnPointerExit(engine::PointerEventData& eventData) override {
    Execute(EventTriggerType::PointerExit, eventData);
  }
  void OnPointerDown(engine::PointerEventData& eventData) override {
    Execute(EventTriggerType::PointerDown, eventData);
  }
  void OnPointerUp(engine::PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }

private:
  void Execute(EventTriggerType type, engine::PointerEventData& eventData) {
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      if (triggers[i].eventID == type) {
        engine::UIEvent<engine::PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(eventData);
      }
    }
  }

  std::vector<Entry> triggers;
};

} // namespace Marivel::GUI

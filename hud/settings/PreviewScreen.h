#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/events/Callback.h"
#include "foundation/tables/QTEType.h"

namespace Marivel::GUI {

// The appearance dialog's preview: the family chosen last, drawn with the chosen look: its sample
// markers in the chosen sprite set and, for Waterfall and Reflect, a copy of the slot row in the
// chosen design. A new choice replaces the copy (the old one is destroyed first), so choosing
// again and again never piles copies up.
class PreviewScreen final : public engine::Component {
public:
  struct Parts {
    engine::GameObject* slotHolder = nullptr;
    engine::Image* tapSample = nullptr;
    engine::Image* holdSample = nullptr;
    engine::Image* otherSample = nullptr;
  };
  void SetParts(const Parts& parts);

  void OnModeChanged(QTEType type);
  QTEType ShownFamily() const { return shown; }
  engine::GameObject* SlotRowCopy() const { return qteSlotsView.Get(); }
  int SlotRowCopies() const;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void ShowSprites(QTEType type);

  engine::Ref<engine::GameObject> slotHolder;
  engine::Ref<engine::Image> tapSample;
  engine::Ref<engine::Image> holdSample;
  engine::Ref<engine::Image> otherSample;
  engine::Ref<engine::GameObject> qteSlotsView;
  QTEType shown = QTEType::Waterfall;
  Common::EventsSystem::Callback<QTEType> listener;
};

} // namespace Marivel::GUI

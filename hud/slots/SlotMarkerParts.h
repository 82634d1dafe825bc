#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/feedback/EventFeedbackView.h"

#include <string>

namespace Marivel::GUI::QTEMarkers {
struct SlotDoubleParts;
}

namespace Marivel::GUI::QTEMarkers::QTESlots {

// Builders of the pieces the Waterfall and Reflect marker templates are made of. `family` is a
// family's folder of marker art ("Markers/Waterfall").
class SlotMarkerParts {
public:
  SlotMarkerParts() = delete;

  static constexpr float MARKER_SIZE = 150.0f;
  static constexpr float ICON_SIZE = 120.0f;

  // A centred rectangle.
  static engine::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 size);
  // A picture that takes no touches, transparent until the marker fades it in.
  static engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                const std::string& sprite);
  // The invisible touch area, no hit-test target until the marker turns it on.
  static engine::Image* TouchArea(engine::GameObject& parent, const std::string& name);
  // The rating word and points of one icon, readable while the marker fades out under it.
  static EventFeedbackView* FeedbackView(engine::GameObject& parent, const std::string& name);
  // The marker root: a rectangle at the canvas centre with the marker's canvas group.
  static void MarkerRoot(engine::GameObject& root);
  // A bar that grows from its left end (a link bar, a double's bridge); takes no touches.
  static engine::RectTransform* Bar(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                    const std::string& sprite);
  // A double's bridge, under the icons that `at` gets next.
  static void AddBridge(engine::GameObject& at, const std::string& family, SlotDoubleParts& other);
  // A double's second icon, its ability badge and touch area under `at`, and its feedback view
  // under the root.
  static void AddSecondIcon(engine::GameObject& at, engine::GameObject& root, const std::string& family,
                            SlotDoubleParts& other);
  // The marker's feedback view under the root, then its graphic component given its parts.
  template <typename Graphic, typename Parts>
  static Graphic* AddGraphic(engine::GameObject& root, Parts& parts) {
    parts.feedbackView = FeedbackView(root, "FeedbackView");
    auto* graphic = root.AddComponent<Graphic>();
    graphic->SetParts(parts);
    return graphic;
  }
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots

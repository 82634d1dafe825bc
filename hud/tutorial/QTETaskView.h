#pragma once

#include "battle/services/IQTETaskView.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Marivel::GUI {

// The tutorial battle's task counter: hits done of hits needed for the segment's marker kind.
class QTETaskView final : public engine::Component, public IQTETaskView {
public:
  static constexpr const char* MESSAGE_KEY = "QTETASKVIEW_MESSAGETEXT";

  void SetText(engine::Text* value) { completeQuestsText = value; }
  void Show(int progress, int goal) override;
  void Hide() override;

private:
  engine::Ref<engine::Text> completeQuestsText;
};

} // namespace Marivel::GUI

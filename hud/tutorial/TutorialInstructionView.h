#pragma once

#include "battle/services/ITutorialInstructionView.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hud/tutorial/InstructionModel.h"

#include <map>
#include <optional>
#include <utility>

namespace Marivel::GUI {

// The tutorial battle's hint line: the segment's message and the icon of its marker kind.
class TutorialInstructionView final : public engine::Component, public ITutorialInstructionView {
public:
  void SetText(engine::Text* value) { instructionHintText = value; }
  // The icon of one family's marker kind; a kind without one shows none.
  void SetIcon(QTEType qteType, EventTypes eventType, engine::GameObject* icon);

  void Show(const InstructionModel& model);
  void Show(QTEType qteType, EventTypes eventType, const std::string& text) override {
    Show(InstructionModel(qteType, eventType, text));
  }
  void Hide() override;
  // The instruction shown last; none before the first.
  const std::optional<InstructionModel>& Target() const { return target; }

private:
  std::optional<InstructionModel> target;
  engine::Ref<engine::Text> instructionHintText;
  std::map<std::pair<QTEType, EventTypes>, engine::Ref<engine::GameObject>> icons;
};

} // namespace Marivel::GUI

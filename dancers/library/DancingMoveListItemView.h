#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/tables/DancingMoveInfoRecord.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Marivel::GUI::DanceLibrary {

using DancingMoveInfoRecordPtr = std::shared_ptr<const Data::TableDatabase::Records::DancingMoveInfoRecord>;

// One move in the library's list: its first screenshot and its name; a press asks for its page.
class DancingMoveListItemView : public Common::GUI::BaseTargetViewer<DancingMoveInfoRecordPtr> {
public:
  engine::Signal<DancingMoveInfoRecordPtr> ButtonClicked;

  void Setup(engine::Button* pressed, engine::Image* picture, engine::Text* label);
  void Show(const DancingMoveInfoRecordPtr& record) override;
  engine::Button* GetButton() const { return button.Get(); }

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> thumbnail;
  engine::Ref<engine::Text> nameText;
};

} // namespace Marivel::GUI::DanceLibrary

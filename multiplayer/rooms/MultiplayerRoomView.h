#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "multiplayer/settings/MultiplayerRoomModel.h"

namespace Marivel {

// One room category on the room selection screen: its name, the power it asks for, a lock while the
// current team's power lies outside its range (a marker only: selecting is still allowed and the
// screen's check refuses), and a toggle that reports the category when it turns on.
class MultiplayerRoomView : public Common::GUI::BaseTargetViewer<MultiplayerRoomModel> {
public:
  static constexpr const char* TEMPLATE = "Multiplayer/RoomView";
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  struct Parts {
    engine::Toggle* toggle = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::GameObject* lock = nullptr;
    engine::Text* roomName = nullptr;
    engine::Text* power = nullptr;
  };
  void SetParts(const Parts& value);

  Common::Event<MultiplayerRoomModel> OnToggleOnEvent;

  void Show(const MultiplayerRoomModel& room) override;
  void Hide() override;

  engine::Toggle* Toggle() const { return toggle.Get(); }
  engine::GameObject* Lock() const { return lock.Get(); }
  engine::GameObject* Highlight() const { return highlight.Get(); }
  engine::Text* PowerText() const { return power.Get(); }
  engine::Text* RoomNameText() const { return roomName.Get(); }

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::GameObject> lock;
  engine::Ref<engine::Text> roomName;
  engine::Ref<engine::Text> power;
};

} // namespace Marivel

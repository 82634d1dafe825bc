#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel::Multiplayer {

// A lobby slot's name plate and ready mark, on the lobby's own canvas: the plate stands over the
// slot's pair of dancers, the mark under its floor, each within the slot's width, so neighbouring
// slots never run into each other.
class LobbySlotPlate : public engine::Component {
public:
  struct Parts {
    engine::GameObject* plate = nullptr;
    engine::Text* nameText = nullptr;
    engine::GameObject* readyMark = nullptr;
  };
  // Takes its parts; the plate shows nothing until a member is shown.
  void SetParts(const Parts& value);

  // The member's name on a shown plate; the ready mark as given.
  void Show(const std::string& name, bool ready);
  void SetReady(bool ready);
  // A free slot: no plate, no mark.
  void Clear();

  bool IsShown() const;
  bool IsReady() const;
  engine::Text* NameText() const { return nameText.Get(); }

private:
  engine::Ref<engine::GameObject> plate;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> readyMark;
};

} // namespace Marivel::Multiplayer

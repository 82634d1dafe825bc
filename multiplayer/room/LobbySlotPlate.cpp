/*
 * Fills and empties one slot's name plate. Its state lives in the active flags of the plate and
 * mark objects, which IsShown and IsReady read back; missing parts are skipped.
 */
#include "multiplayer/room/LobbySlotPlate.h"

namespace Marivel::Multiplayer {

void LobbySlotPlate::SetParts(const Parts& value) {
  plate = value.plate;
  nameText = value.nameText;
  readyMark = value.readyMark;
  // Starts from the free state, whatever active flags the objects came with.
  Clear();
}

void LobbySlotPlate::Show(const std::string& name, bool ready) {
  if (engine::Text* text = nameText.Get()) {
    // Typed by the player: shown as written, never as markup.
    text->SetRichText(false);
    text->SetText(name);
  }
  if (engine::GameObject* own = plate.Get()) {
    own->SetActive(true);
  }
  // Comes after the plate is switched on, since SetReady shows the mark only on a shown plate.
  SetReady(ready);
}

void LobbySlotPlate::SetReady(bool ready) {
  if (engine::GameObject* mark = readyMark.Get()) {
    mark->SetActive(ready && IsShown());
  }
}

void LobbySlotPlate::Clear() {
  if (engine::Text* text = nameText.Get()) {
    text->SetText(std::string());
  }
  if (engine::GameObject* own = plate.Get()) {
    own->SetActive(false);
  }
  SetReady(false);
}

bool LobbySlotPlate::IsShown() const {
  const engine::GameObject* own = plate.Get();
  return own != nullptr && own->ActiveSelf();
}

bool LobbySlotPlate::IsReady() const {
  const engine::GameObject* mark = readyMark.Get();
  return mark != nullptr && mark->ActiveSelf();
}

} // namespace Marivel::Multiplayer

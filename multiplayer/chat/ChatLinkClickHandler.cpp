/*
 * Turns a click on the text into a signal carrying the id and shown text of the link that was hit,
 * if there is one.
 */
#include "multiplayer/chat/ChatLinkClickHandler.h"

#include "engine/input/PointerEventData.h"

namespace Marivel {

void ChatLinkClickHandler::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Text* label = text.Get();
  if (label == nullptr) {
    return;
  }
  const int index = label->FindIntersectingLink({eventData.position.x, eventData.position.y, 0.0f}, uiCamera.Get());
  const auto& links = label->Parsed().links;
  // A negative index means no link was hit; the upper bound guards the array access.
  if (index < 0 || static_cast<std::size_t>(index) >= links.size()) {
    return;
  }
  // Copies: a handler may change the text under us.
  const std::string id = links[static_cast<std::size_t>(index)].id;
  const std::string shown = links[static_cast<std::size_t>(index)].text;
  OnUserNicknameClickedEvent.Invoke(id, shown);
}

} // namespace Marivel

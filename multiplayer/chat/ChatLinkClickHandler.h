#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel {

// On the chat text: a click on a nickname raises the link's id (a backend id) and its shown text.
class ChatLinkClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
  engine::Signal<const std::string&, const std::string&> OnUserNicknameClickedEvent;

  void SetText(engine::Text* value) { text = value; }
  void SetCamera(engine::Camera* value) { uiCamera = value; }
  void OnPointerClick(engine::PointerEventData& eventData) override;

private:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Camera> uiCamera;
};

} // namespace Marivel

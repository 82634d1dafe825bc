#pragma once

namespace engine {

class GameObject;

// An object made of two parts that are pressed together (two icons held at once). While a pointer
// holds `pressed`, a second button of the same hand (EventSystem::QueueCompanionDown) presses the
// part this answers; nullptr when `pressed` has no partner.
class ICompanionPressHandler {
public:
  virtual ~ICompanionPressHandler() = default;
  virtual GameObject* CompanionOf(GameObject* pressed) = 0;
};

} // namespace engine

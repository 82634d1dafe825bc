/*
 * Logs each highlight request and switches the assigned effect object on or off; with none
 * assigned it only logs.
 */
#include "hud/tutorial/TutorialEffectHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Marivel::GUI::Tutorial {

void TutorialEffectHelper::ShowHelp(bool show) {
  engine::Debug::Log(std::string("SET to ") + (show ? "True" : "False"));
  if (engine::GameObject* effect = helpEffect.Get()) {
    effect->SetActive(show);
  }
}

} // namespace Marivel::GUI::Tutorial

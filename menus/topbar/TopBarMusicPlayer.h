#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/events/Callback.h"

#include <string>

namespace Marivel::GUI {

// Shows the display name of the music track last started.
class TopBarMusicPlayer : public engine::Component {
public:
  void SetMusicNameText(engine::Text* value) { musicNameText = value; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnMusicPlay(const std::string& musicName, bool restart);

  engine::Ref<engine::Text> musicNameText;
  Common::EventsSystem::Callback<std::string, bool> listener;
};

} // namespace Marivel::GUI

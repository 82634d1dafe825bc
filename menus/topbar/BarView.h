#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/Callback.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "menus/topbar/IExperienceBarView.h"

#include <functional>
#include <memory>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::GUI {

// The player bar inside the top bar: name, avatar and level. Pressing it opens or closes the
// player's profile when the screen has one (the composition wires the opener); without one the
// bar does not react. Redraws on every nickname or avatar change.
class BarView : public Common::GUI::BaseTargetViewer<std::shared_ptr<PlayerAccount>> {
public:
  // The profile the bar toggles: whether it is open now, and the toggle itself.
  struct ProfilePanel {
    std::function<bool()> IsShown;
    std::function<void(const std::shared_ptr<PlayerAccount>&)> Show;
    std::function<void()> Hide;
  };

  void SetPlayerNameText(engine::Text* value) { playerName = value; }
  void SetAvatarImage(engine::Image* value) { avatar = value; }
  void SetButton(engine::Button* value) { button = value; }
  void SetExperienceBar(IExperienceBarView* value) { experienceBar = value; }
  void SetProfilePanel(ProfilePanel value) { profilePanel = std::move(value); }
  bool HasProfilePanel() const { return static_cast<bool>(profilePanel.Show); }
  engine::Button* Button() const { return button.Get(); }

  void Show(const std::shared_ptr<PlayerAccount>& account) override;
  void UpdateName();
  void UpdateAvatar();
  void OnBarClicked();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Button> button;
  IExperienceBarView* experienceBar = nullptr;
  ProfilePanel profilePanel;
  int buttonListener = 0;
  Common::EventsSystem::Callback<> nicknameListener;
  Common::EventsSystem::Callback<> avatarListener;
};

} // namespace Marivel::GUI

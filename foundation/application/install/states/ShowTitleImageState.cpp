/*
 * Plays the title picture's fade and tells the installer when it has ended, or at once when there
 * is no picture.
 */
#include "foundation/application/install/states/ShowTitleImageState.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/application/install/TitleImage.h"

namespace Marivel::Application::Install::States {

void ShowTitleImageState::OnEnterState() {
  Marivel::TitleImage* titleImage = applicationInstaller.TitleImage();
  if (titleImage == nullptr) {
    engine::Debug::LogError("ShowTitleImageState: the installer has no title image; going on without it");
    applicationInstaller.OnTitleImageShowed();
    return;
  }
  std::weak_ptr<ShowTitleImageState> self = weak_from_this();
  titleImage->PlayAnimation([self] {
    // The locked pointer also keeps the state alive through OnTitleShown, even if the installer
    // lets go of it on the way.
    if (auto state = self.lock()) {
      state->OnTitleShown();
    }
  });
}

void ShowTitleImageState::OnTitleShown() {
  applicationInstaller.OnTitleImageShowed();
  // Looked up again, since the picture may have gone since the fade began.
  if (Marivel::TitleImage* titleImage = applicationInstaller.TitleImage()) {
    titleImage->gameObject()->SetActive(false);
  }
}

} // namespace Marivel::Application::Install::States

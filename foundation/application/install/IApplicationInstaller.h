/*
 * Gives the start-up states two kinds of access: getters for the first scene's objects and the
 * account, and On... calls by which a state reports that its step has ended.
 */
#pragma once

#include "foundation/application/IPlayerAccount.h"
#include "foundation/application/ISceneLoadingView.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Marivel {
class TitleImage;
}

namespace Marivel::Application::Install {

// The installer as its start-up states see it.
class IApplicationInstaller {
public:
  virtual ~IApplicationInstaller() = default;

  virtual std::shared_ptr<IPlayerAccount> PlayerAccount() const = 0;
  virtual engine::Camera* UICamera() const = 0;
  virtual engine::GameObject* TutorialView() const = 0;
  // LoadingScreen() and TitleImage() may return null; the states that use them check first.
  virtual ISceneLoadingView* LoadingScreen() const = 0;
  virtual Marivel::TitleImage* TitleImage() const = 0;

  virtual void OnTitleImageShowed() = 0;
  virtual void OnLoggedInToPlayFab() = 0;
  virtual void OnApplicationManagerCreated() = 0;
  virtual void OnPlayerAccountCreated(std::shared_ptr<IPlayerAccount> playerAccount) = 0;
};

} // namespace Marivel::Application::Install

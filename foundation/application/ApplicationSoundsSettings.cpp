/*
 * Answers the sound service's questions from the settings of the registered ApplicationManager.
 * Each call looks the manager up again through Settings and keeps nothing, so the same object
 * works before and after the manager is registered. Writes change the settings in memory only.
 */
#include "foundation/application/ApplicationSoundsSettings.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel::Application {
namespace {

// Null before start-up registered the manager; the switches then read as on and writes are lost.
ApplicationSettings* Settings() {
  using Common::Container::ContainerManager;
  const auto application = ContainerManager::Find<ApplicationManager>();
  if (application == nullptr) {
    return nullptr;
  }
  // The pointer leads into the manager's own settings, so callers use it at once and do not store
  // it.
  return &application->GetApplicationSettings();
}

} // namespace

bool ApplicationSoundsSettings::IsMusicOn() const {
  const ApplicationSettings* settings = Settings();
  return settings == nullptr || settings->IsMusicOn;
}

void ApplicationSoundsSettings::SetMusicOn(bool value) {
  if (ApplicationSettings* settings = Settings()) {
    settings->IsMusicOn = value;
  }
}

bool ApplicationSoundsSettings::IsSoundsOn() const {
  const ApplicationSettings* settings = Settings();
  return settings == nullptr || settings->IsSoundsOn;
}

void ApplicationSoundsSettings::SetSoundsOn(bool value) {
  if (ApplicationSettings* settings = Settings()) {
    settings->IsSoundsOn = value;
  }
}

std::string ApplicationSoundsSettings::GetCorrectName(SoundLabel label) const {
  const ApplicationSettings* settings = Settings();
  // Both branches can end in the label's own name, because LiveSettings also falls back to it for
  // a label without a sound.
  return settings != nullptr ? settings->LiveSettings.GetCorrectName(label) : Common::EnumName(label);
}

} // namespace Marivel::Application

#pragma once

#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialOverlayTemplate.h"
#include "hud/tutorial/TutorialView.h"

#include <memory>
#include <set>
#include <string>

namespace Marivel::Testing {

// The step tutorial as the screens find it: the overlay and its service, put in the container.
struct InstalledTutorials {
  GUI::Tutorial::TutorialView* view = nullptr;
  std::shared_ptr<Tutorial::TutorialManager> manager;
};

// Over the shipped tutorial table, or, given ids, over bare steps of those ids only (a text key,
// no requirement, no OK, no blocker).
inline InstalledTutorials InstallTutorials(std::set<int> ids = {}) {
  using Record = Tutorial::TutorialManager::TutorialRecord;
  InstalledTutorials installed;
  installed.view = GUI::Tutorial::TutorialOverlayTemplate::Build(nullptr)->GetComponent<GUI::Tutorial::TutorialView>();
  Tutorial::TutorialManager::RecordLookup lookup;
  if (!ids.empty()) {
    lookup = [ids = std::move(ids)](int id) -> std::shared_ptr<const Record> {
      if (ids.count(id) == 0) {
        return nullptr;
      }
      auto record = std::make_shared<Record>();
      record->id = id;
      record->message = "TUTORIAL_" + std::to_string(id);
      return record;
    };
  }
  installed.manager = std::make_shared<Tutorial::TutorialManager>(installed.view, std::move(lookup));
  Common::Container::ContainerManager::AddOrReplace<Tutorial::TutorialManager>(installed.manager);
  return installed;
}

} // namespace Marivel::Testing

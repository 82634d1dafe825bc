#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Records every life-cycle call it gets, prefixed by its label, into a shared journal.
class LifecycleProbe : public engine::Component {
public:
  // Shared, so objects torn down after the test body still write somewhere alive.
  std::shared_ptr<std::vector<std::string>> journal;
  std::string label = "probe";
  int updates = 0;

protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

private:
  void Note(const char* step) {
    if (journal != nullptr) {
      journal->push_back(label + "." + step);
    }
  }
};

} // namespace testsupport

#pragma once

namespace engine {

// The UI's per-frame work: in the layout phase, root canvases follow the screen and their
// cameras, then every enabled layout group places its children (outer groups first).
class UISystem {
public:
  // Installs the layout-phase hook (idempotent; canvases and layout groups call it when they wake).
  static void EnsureInstalled();
  // Runs the layout pass now.
  static void RunLayout();
};

} // namespace engine

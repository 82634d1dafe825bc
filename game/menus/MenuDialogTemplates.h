#pragma once

namespace Marivel::Game {

// The dialogs of the menus, each registered under "Dialogs/<class>": the quests window (with its
// row template) and the settings dialog.
class MenuDialogTemplates {
public:
  static constexpr const char* QUEST_VIEW = "Menus/QuestView";

  MenuDialogTemplates() = delete;
  static void Register();
};

} // namespace Marivel::Game

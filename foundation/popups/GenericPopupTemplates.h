#pragma once

namespace Marivel {

// Registers the templates of the generic popups under "Dialogs/<ClassName>". Idempotent.
class GenericPopupTemplates {
public:
  GenericPopupTemplates() = delete;
  static void Register();
};

} // namespace Marivel

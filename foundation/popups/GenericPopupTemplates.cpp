/*
 * Ties each generic popup class to its static BuildTemplate in the engine's template registry. The
 * key is made from DialogManager's own path and class name helper, so both sides share one naming
 * rule.
 */
#include "foundation/popups/GenericPopupTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "foundation/popups/InputFieldDialog.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/popups/WarningPopupView.h"

#include <string>

namespace Marivel {

namespace {

// T needs a static BuildTemplate that takes the root object. The lambda captures nothing, so it
// holds no state that could go stale.
template <typename T>
void RegisterOne() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<T>(),
                                     [](engine::GameObject& root) { T::BuildTemplate(root); });
}

} // namespace

void GenericPopupTemplates::Register() {
  RegisterOne<WarningPopupView>();
  RegisterOne<ConfirmationPopup>();
  RegisterOne<CountDownPopup>();
  RegisterOne<InputFieldDialog>();
  RegisterOne<NoInternetConnectionPopup>();
  RegisterOne<ClickPreventerPopup>();
}

} // namespace Marivel

/*
 * Wires up the economy screens at start-up by registering the dialog templates, the market scene
 * and two lookups that run later. The product lookup is handed over as a function, so the products
 * need not be loaded at that time. The product manager is made when it is first asked for, from
 * the data the application manager holds, and is then shared through one static pointer until the
 * static resets run.
 */
#include "game/economy/EconomyComposition.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/purchases/InAppProductManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "menus/cheats/CheatsDialog.h"
#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/market/InAppMarketTab.h"
#include "menus/market/ItemsProbabilitiesPopup.h"
#include "menus/market/MarketMenu.h"
#include "menus/market/MarketPopup.h"
#include "menus/rewards/ItemsDescriptionPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"

#include <memory>

namespace Marivel::Game {

using Common::Container::ContainerManager;

namespace {

// The run's one product manager, made from the title file the login stored.
std::shared_ptr<InAppProductManager>& Products() {
  // The reset is registered once, on the first call, because it initialises a static. It drops
  // this function's pointer, so the next request builds a new manager. The reference returned lets
  // ProductManager fill the slot.
  static std::shared_ptr<InAppProductManager> products;
  static const bool registered =
      engine::StaticResets::Register("EconomyComposition.Products", [] { products = nullptr; });
  (void)registered;
  return products;
}

std::shared_ptr<InAppProductManager> ProductManager() {
  auto& products = Products();
  // A failed try is not remembered: null is returned with a warning and the next call looks again,
  // so asking before the products are loaded does not block later requests.
  if (products == nullptr) {
    const auto app = ContainerManager::Find<Application::ApplicationManager>();
    if (app == nullptr || !app->InAppProductManager()) {
      engine::Debug::LogWarning("Market: the store's products are not loaded yet");
      return nullptr;
    }
    products = InAppProductManager::FromJson(*app->InAppProductManager());
  }
  return products;
}

void BuildMarketMenuScene(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("MarketMenu");
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(0);
  // Drawn by the UI camera like the dialogs, so the market's dialog lies over it.
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>();
      app != nullptr && app->UICamera() != nullptr) {
    // These three settings are skipped without an application manager or a UI camera, and the
    // canvas then keeps its default mode.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(app->UICamera());
    canvas->SetPlaneDistance(30.0f);
  }
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", root);
  backdrop->AddComponent<engine::RectTransform>()->StretchToParent();
  auto* image = backdrop->AddComponent<engine::Image>();
  image->SetSprite("Economy/Backdrop");
  // The backdrop is decoration and lets touches through.
  image->SetRaycastTarget(false);
  // Added after the canvas, scaler and backdrop, so the menu has its surroundings in place.
  root->AddComponent<MarketMenu>();
}

} // namespace

void EconomyComposition::Register() {
  RegisterTemplates();
  RegisterScenes();
  RegisterServices();
}

void EconomyComposition::RegisterTemplates() {
  MarketPopup::RegisterTemplate();
  ItemsProbabilitiesPopup::RegisterTemplate();
  DailyRewardsPopup::RegisterTemplate();
  ItemsDescriptionPopup::RegisterTemplate();
  ReceivedItemsPopup::RegisterTemplate();
  // Developers only: a release build has no template, so the panel cannot open there.
  if (engine::Application::IsDebugBuild()) {
    CheatsDialog::RegisterTemplate();
  }
}

void EconomyComposition::RegisterScenes() {
  const auto scene = Application::ApplicationScenes::MarketMenu;
  // One enum value supplies both the name and the number, so they cannot drift apart.
  engine::SceneManager::RegisterScene(Common::EnumName(scene), BuildMarketMenuScene, static_cast<int>(scene));
}

void EconomyComposition::RegisterServices() {
  InAppMarketTab::SetProductManagerSource(&ProductManager);
  // Countdowns ("1h 28m") take their unit letters from the player's language.
  StringExtensions::SetTextLookup(
      [](std::string_view key) { return Localization::LocalizationManager::GetLocalizedString(key); });
}

} // namespace Marivel::Game

/*
 * Builds the profile page that shows the player's characters as a grid of cells. BuildTemplate
 * prepares the grid and a spawner, and Awake turns the account's characters into cells once. It
 * then records which cell belongs to which character and gives the cells distinct names.
 */
#include "menus/profile/CharactersTabContentView.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/profile/ProfileLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/dancers/Character.h"

#include <vector>

namespace Marivel::MainMenu {

void CharactersTabContentView::BuildTemplate(engine::GameObject& root) {
  ProfileLayout::PageRoot(root);
  engine::RectTransform* grid = PopupLayout::Rect(root, "Characters", {0.0f, 0.0f}, {1020.0f, 700.0f});
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  // Four cells fit side by side in the 1020 width: 4 * 200 + 3 * 40 = 920, while a fifth would
  // need 1160.
  layout->SetCellSize({200.0f, 260.0f});
  layout->SetSpacing({40.0f, 40.0f});
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* spawner = grid->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTemplate(CELL_TEMPLATE);
  spawner->SetTargetTransform(grid);
  auto* page = root.AddComponent<CharactersTabContentView>();
  page->characterViewsSpawner = spawner;
}

void CharactersTabContentView::Awake() {
  TabContentView::Awake();
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  Common::GUI::ViewSpawner* spawner = characterViewsSpawner.Get();
  // Without an account or a spawner the page stays empty.
  if (account == nullptr || spawner == nullptr) {
    return;
  }
  using Pair = std::optional<std::pair<std::string, std::shared_ptr<Character>>>;
  std::vector<Pair> pairs;
  for (const auto& character : account->Characters) {
    // Missing characters are dropped before spawning, so cell positions follow `pairs`, not the
    // account's list. For A, null, B the cell of B has index 1.
    if (character != nullptr) {
      pairs.emplace_back(std::make_pair(account->PlayFabId(), character));
    }
  }
  const std::vector<DancerCell*> cells = spawner->Spawn<Pair, DancerCell>(pairs);
  characterViews.clear();
  for (std::size_t i = 0; i < cells.size() && i < pairs.size(); ++i) {
    // Keyed by the character's address, so a lookup needs the same object, not an equal copy.
    characterViews[pairs[i]->second.get()] = cells[i];
    // Tutorial steps point at the cells by name.
    cells[i]->gameObject()->SetName(cells[i]->gameObject()->GetName() + std::to_string(i));
  }
}

} // namespace Marivel::MainMenu

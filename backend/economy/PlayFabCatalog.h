#pragma once

#include "backend/economy/PlayFabCatalogItem.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// A backend catalog file: written by the wardrobe table's export, never read by the game.
struct PlayFabCatalog {
  std::string CatalogVersion = "Items";
  std::vector<PlayFabCatalogItem> Catalog;
  std::optional<std::vector<PlayFabCatalogItem>> DropTables;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CatalogVersion", &PlayFabCatalog::CatalogVersion),
                           Field("Catalog", &PlayFabCatalog::Catalog),
                           Field("DropTables", &PlayFabCatalog::DropTables));
  }
};

} // namespace Marivel

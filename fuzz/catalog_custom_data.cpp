// The custom data of a catalog item is JSON text from the backend catalog. Every input is the
// custom data of one item of each record type; the catalog reads it and every item is shown as text.
#include "fuzz/FuzzSupport.h"
#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Setup();
  // One class per record type: the two other drinks read as TrainDrink does, and Lootbox as Bundle.
  static const char* const classes[] = {"TrainDrink", "Shard", "Equipment", "Buff", "Character", "Bundle", "Personnel"};
  std::vector<Marivel::CatalogItem> items;
  int id = 1000;
  for (const char* itemClass : classes) {
    Marivel::CatalogItem item;
    item.ItemId = std::to_string(++id);
    item.ItemClass = itemClass;
    item.CustomData = fuzzing::Text(data, size);
    items.push_back(std::move(item));
  }
  Marivel::ItemsCatalog::SetItems(items);
  for (const auto& item : Marivel::ItemsCatalog::Catalog()) {
    (void)item->ToString();
    (void)item->GetContentAsString();
  }
  fuzzing::ResetStatics();
  return 0;
}

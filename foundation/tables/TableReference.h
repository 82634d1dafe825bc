/*
 * Saves a link to another table as its asset key alone and loads the table again from that key
 * when the JSON is read.
 */
#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "foundation/tables/TableLoader.h"

#include <memory>
#include <string>

namespace Marivel::Data {

// A table asset that an option asset points at by key (a marker set's own markers table).
template <typename TTable>
struct TableReference {
  std::string key;
  std::shared_ptr<const TTable> table;
};

} // namespace Marivel::Data

template <typename TTable>
struct Common::Serialization::JsonConverter<Marivel::Data::TableReference<TTable>> {
  static Json Write(const Marivel::Data::TableReference<TTable>& value) {
    return value.key.empty() ? Json(nullptr) : Json(value.key);
  }
  static void Read(const Json& json, Marivel::Data::TableReference<TTable>& value) {
    // Null clears both the key and the table, matching the null that Write gives for an empty key.
    if (json.is_null()) {
      value = {};
      return;
    }
    if (!json.is_string()) {
      throw JsonException("Cannot read a table reference: expected its asset key");
    }
    value.key = json.get<std::string>();
    // The cast yields null when the loaded table is not a TTable; the key is kept even then, so
    // users must check the pointer.
    value.table =
        std::dynamic_pointer_cast<const TTable>(Quorin::TableDatabase::Core::TableLoader::LoadTable(value.key));
  }
};

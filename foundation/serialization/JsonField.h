#pragma once

#include <string_view>

namespace Common::Serialization {

// One JSON key of a record and the member it fills. A record lists its keys once:
//
//   struct PersonnelSaveData {
//     std::string InstanceId;
//     int Id = -1;
//     static constexpr auto Fields() {
//       return std::make_tuple(Field("IId", &PersonnelSaveData::InstanceId), Field("Id", &PersonnelSaveData::Id));
//     }
//   };
//
// A derived record joins its base's list: std::tuple_cat(Base::Fields(), std::make_tuple(...)).
template <typename C, typename M>
struct JsonField {
  std::string_view name;
  M C::*member = nullptr;
};

template <typename C, typename M>
constexpr JsonField<C, M> Field(std::string_view name, M C::*member) {
  return JsonField<C, M>{name, member};
}

} // namespace Common::Serialization

#pragma once

#include "foundation/dialogs/DialogBehaviour.h"

#include <utility>

namespace Marivel {

// A dialog that shows one record: the manager calls Initialize right after spawning, so
// OnInitialize always sees Data.
template <typename T>
class BaseDialogData : public DialogBehaviour {
public:
  using DataType = T;

  const T& Data() const { return data; }
  void Initialize(T value) {
    data = std::move(value);
    OnInitialize();
  }

protected:
  void Awake() override { TakeCanvas(); }

  T data{};
};

} // namespace Marivel

#pragma once

#include "foundation/ui/ITargetViewer.h"
#include "foundation/ui/Viewer.h"

#include <any>
#include <type_traits>
#include <typeindex>

namespace Common::GUI {

// A viewer of one value of type TTarget. Derived viewers override the typed Show to fill their
// labels (then call this one) and Hide to drop their subscriptions (then call this one).
template <typename TTarget>
class BaseTargetViewer : public Viewer, public ITargetViewer {
public:
  const TTarget& Target() const { return target; }
  // True when there is no shown object, else the negation of its active flag.
  bool IsHidden() const {
    engine::GameObject* shown = objectToHide.Get();
    return shown == nullptr || !shown->ActiveSelf();
  }

  std::type_index TargetType() const override { return std::type_index(typeid(TTarget)); }
  bool HideOnAwake() const override { return hideOnAwake; }
  void ShowObject(const std::any& boxed) override {
    if constexpr (std::is_same_v<TTarget, std::any>) {
      Show(boxed);
    } else {
      Show(std::any_cast<const TTarget&>(boxed));
    }
  }

  // Stores the target and activates the shown object when there is one; before the wake step it
  // only stores the target.
  virtual void Show(const TTarget& value) {
    target = value;
    if (engine::GameObject* shown = objectToHide.Get()) {
      shown->SetActive(true);
    }
  }
  // Forgets the target (back to the type's empty value) and deactivates the shown object.
  void Hide() override {
    target = TTarget{};
    if (engine::GameObject* shown = objectToHide.Get()) {
      shown->SetActive(false);
    }
  }

protected:
  TTarget target{};
};

} // namespace Common::GUI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"

namespace Marivel::MainMenu {

// One toggle of a picker that stands for one value (a marker family, a difficulty): it forwards
// every change of the toggle with its value and shows its lock marker whenever the toggle is not
// interactable (watched once per frame, so whoever locks the toggle needs not tell the view).
template <typename TValue>
class ValueToggleView : public engine::Component {
public:
  Common::Event<TValue, bool> OnToggleValueChangedEvent;

  engine::Toggle* Toggle() const { return toggle.Get(); }
  engine::GameObject* LockMarker() const { return lockMarker.Get(); }
  TValue Value() const { return value; }
  // `selected` (optional) is the look of the toggle while it is on.
  void SetParts(TValue ownValue, engine::Toggle* ownToggle, engine::GameObject* lock,
                engine::GameObject* selected = nullptr) {
    value = ownValue;
    toggle = ownToggle;
    lockMarker = lock;
    selectedMarker = selected;
  }

protected:
  void Awake() override {
    if (engine::Toggle* own = toggle.Get()) {
      listenerId = own->OnValueChanged().AddListener([this](bool on) { OnToggleValueChangedEvent.Invoke(value, on); });
    }
    RefreshLock();
  }
  void Update() override { RefreshLock(); }
  void OnDestroy() override {
    if (engine::Toggle* own = toggle.Get(); own != nullptr && listenerId != 0) {
      own->OnValueChanged().RemoveListener(listenerId);
    }
    listenerId = 0;
    OnToggleValueChangedEvent.Clear();
  }

private:
  void RefreshLock() {
    engine::Toggle* own = toggle.Get();
    engine::GameObject* lock = lockMarker.Get();
    if (own != nullptr && lock != nullptr && lock->ActiveSelf() == own->Interactable()) {
      lock->SetActive(!own->Interactable());
    }
    engine::GameObject* selected = selectedMarker.Get();
    if (own != nullptr && selected != nullptr && selected->ActiveSelf() != own->IsOn()) {
      selected->SetActive(own->IsOn());
    }
  }

  TValue value{};
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> lockMarker;
  engine::Ref<engine::GameObject> selectedMarker;
  int listenerId = 0;
};

} // namespace Marivel::MainMenu

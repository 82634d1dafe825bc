#pragma once

#include "engine/core/Invoke.h"
#include "engine/core/Object.h"
#include "platform/rx/IDisposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform::rx {

// Per-frame streams, run in the frame phase right after the components' updates.
//  - EveryUpdate calls its handler once per frame, from the next frame on.
//  - EveryValueChanged reports the current value inside the subscribing call, then once in each
//    later frame in which the polled value differs from the last one reported.
// A subscription bound to an engine object ends by itself once that object is destroyed;
// deactivation alone does not end it. A handler that throws is logged and stays subscribed.
class FrameStreams {
public:
  static DisposablePtr EveryUpdate(std::function<void()> onFrame, const engine::Object* boundTo = nullptr);

  template <typename T>
  static DisposablePtr EveryValueChanged(std::function<T()> poll, std::function<void(const T&)> onChanged,
                                         const engine::Object* boundTo = nullptr);

  static int SubscriptionCount();
  // Runs one frame of every subscription; the frame hook calls it.
  static void RunFrame();
  static void Reset();

private:
  static DisposablePtr Add(std::function<void()> onFrame, const engine::Object* boundTo);
};

template <typename T>
DisposablePtr FrameStreams::EveryValueChanged(std::function<T()> poll, std::function<void(const T&)> onChanged,
                                              const engine::Object* boundTo) {
  if (!poll || !onChanged) {
    return Add(nullptr, boundTo);
  }
  struct Watch {
    std::function<T()> poll;
    std::function<void(const T&)> onChanged;
    std::optional<T> last;
  };
  auto watch = std::make_shared<Watch>(Watch{std::move(poll), std::move(onChanged), std::nullopt});
  auto report = [watch] {
    T value = watch->poll();
    if (watch->last.has_value() && *watch->last == value) {
      return;
    }
    watch->last = value;
    watch->onChanged(value);
  };
  // Subscribed first, so a first report that throws still leaves a live subscription behind.
  DisposablePtr handle = Add(report, boundTo);
  engine::SafeInvoke("value watch", report);
  return handle;
}

} // namespace platform::rx

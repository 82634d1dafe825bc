/*
 * Keeps a shared list of per-frame handlers and runs them from an AfterUpdate frame hook, which
 * the first Add installs. Handles only mark a subscription as disposed; RunFrame skips marked
 * entries and erases them once its loop is over, so the list never shrinks under the loop.
 * Subscriptions bound to an engine object also end when that object's life token expires.
 */
#include "platform/rx/FrameStreams.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

#include <vector>

namespace platform::rx {
namespace {

struct Subscription {
  std::function<void()> onFrame;
  std::weak_ptr<const int> ownerLife;
  // Tells an unbound subscription from one whose owner is gone: an empty weak_ptr reports expired
  // too.
  bool bound = false;
  bool disposed = false;
  // The frame in which the subscription was added; it first runs in a later one.
  long long armedFrame = 0;
};

// Holds the subscription weakly, so a handle kept after the entry was erased does nothing on
// Dispose and does not keep the handler's captures alive.
class SubscriptionHandle final : public IDisposable {
public:
  explicit SubscriptionHandle(std::weak_ptr<Subscription> s) : subscription(std::move(s)) {}
  void Dispose() override {
    if (auto s = subscription.lock()) {
      s->disposed = true;
    }
  }

private:
  std::weak_ptr<Subscription> subscription;
};

std::vector<std::shared_ptr<Subscription>>& Subscriptions() {
  static std::vector<std::shared_ptr<Subscription>> subscriptions;
  return subscriptions;
}

bool installed = false;
bool running = false;

} // namespace

DisposablePtr FrameStreams::Add(std::function<void()> onFrame, const engine::Object* boundTo) {
  if (!installed) {
    installed = true;
    engine::Engine::SetFrameHook(engine::FramePhase::AfterUpdate, "platform.rx.FrameStreams",
                                 [] { FrameStreams::RunFrame(); });
  }
  if (!onFrame) {
    engine::Debug::LogWarning("FrameStreams: a subscription without a handler was ignored");
    // A handle with an empty weak_ptr, so the caller can dispose the result as usual.
    return std::make_shared<SubscriptionHandle>(std::weak_ptr<Subscription>{});
  }
  auto subscription = std::make_shared<Subscription>();
  subscription->onFrame = std::move(onFrame);
  if (boundTo != nullptr) {
    subscription->bound = true;
    subscription->ownerLife = boundTo->LifeToken();
  }
  subscription->armedFrame = engine::Time::FrameCount();
  Subscriptions().push_back(subscription);
  return std::make_shared<SubscriptionHandle>(subscription);
}

DisposablePtr FrameStreams::EveryUpdate(std::function<void()> onFrame, const engine::Object* boundTo) {
  return Add(std::move(onFrame), boundTo);
}

int FrameStreams::SubscriptionCount() {
  int count = 0;
  for (const auto& s : Subscriptions()) {
    if (!s->disposed && !(s->bound && s->ownerLife.expired())) {
      ++count;
    }
  }
  return count;
}

void FrameStreams::RunFrame() {
  // A handler that calls RunFrame itself gets no nested pass.
  if (running) {
    return;
  }
  running = true;
  auto& list = Subscriptions();
  const long long frame = engine::Time::FrameCount();
  // Subscriptions added by a handler start next frame; indexing keeps this safe while the list grows.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Subscription& s = *list[i];
    // Added in frame 10, a subscription is skipped while the frame count is 10 and first runs at
    // 11.
    if (s.disposed || s.armedFrame >= frame) {
      continue;
    }
    if (s.bound && s.ownerLife.expired()) {
      s.disposed = true;
      continue;
    }
    // Held by a local reference: the handler may dispose this subscription or add others.
    std::shared_ptr<Subscription> keep = list[i];
    engine::SafeInvoke("per-frame stream", keep->onFrame);
  }
  // Also catches entries disposed, or whose owner was destroyed, by handlers later in this same
  // pass.
  std::erase_if(list, [](const auto& s) { return s->disposed || (s->bound && s->ownerLife.expired()); });
  running = false;
}

void FrameStreams::Reset() {
  auto& list = Subscriptions();
  for (auto& s : list) {
    s->disposed = true;
  }
  // During a pass the entries are only marked, because RunFrame is still indexing the list; its
  // final erase removes them.
  if (!running) {
    list.clear();
  }
}

static const bool registered = engine::StaticResets::Register("FrameStreams", [] { FrameStreams::Reset(); });

} // namespace platform::rx

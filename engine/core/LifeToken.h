#pragma once

#include <memory>
#include <utility>

namespace engine {

// A flag shared with callbacks that may run after their owner is gone (backend answers, timers):
// the owner keeps the token, a callback holds a Watch and asks Alive() before touching the owner.
class LifeToken {
public:
  class Watch {
  public:
    Watch() = default;
    explicit Watch(std::weak_ptr<const int> flag) : flag(std::move(flag)) {}
    bool Alive() const { return !flag.expired(); }

  private:
    std::weak_ptr<const int> flag;
  };

  LifeToken() = default;
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  Watch Watcher() const { return Watch(std::weak_ptr<const int>(flag)); }
  // Callbacks watched so far see their owner gone; later watchers see the owner alive again.
  void Invalidate() { flag = std::make_shared<const int>(0); }

private:
  std::shared_ptr<const int> flag = std::make_shared<const int>(0);
};

} // namespace engine

#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Common::EventsSystem {

// A listener of the event bus: a callable with a fixed argument list, comparable so that it can be
// removed again. Two callbacks are equal when they are copies of one callback made from a
// callable, or when both bind the same method of the same object (Bind), or the same free
// function, so a listener can be removed with a fresh Bind(this, &Foo::OnBar).
template <typename... Args>
class Callback {
public:
  using Function = std::function<void(const Args&...)>;

  Callback() = default;

  // From any callable (lambda, functor): the new callback is equal only to its own copies.
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, const Args&...>)
      Callback(F&& callable)
      : function(std::forward<F>(callable)), identity{nullptr, NextId(), {}} {}

  // A free function: equal to every callback of the same function.
  Callback(void (*freeFunction)(Args...)) : function(freeFunction), identity{nullptr, 0, Bytes(freeFunction)} {}

  // A method of an object: equal to every Bind of the same object and method.
  template <typename C, typename M>
  static Callback Bind(C* target, M method) {
    Callback callback;
    callback.function = [target, method](const Args&... args) { (target->*method)(args...); };
    callback.identity = Identity{target, 0, Bytes(method)};
    return callback;
  }

  void operator()(const Args&... args) const { function(args...); }
  explicit operator bool() const { return static_cast<bool>(function); }

  bool operator==(const Callback& other) const {
    return identity.target == other.identity.target && identity.id == other.identity.id &&
           identity.code == other.identity.code;
  }

private:
  using Code = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Identity {
    const void* target = nullptr;
    std::uint64_t id = 0;
    Code code{};
  };

  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  template <typename P>
  static Code Bytes(P pointer) {
    static_assert(sizeof(P) <= sizeof(Code), "method pointer too large to compare");
    Code code{};
    std::memcpy(code.data(), &pointer, sizeof(P));
    return code;
  }

  Function function;
  Identity identity;
};

} // namespace Common::EventsSystem

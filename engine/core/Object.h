#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns (game objects and components). Each object carries a life
// token: a Ref to it turns empty the moment the object is really destroyed, so held references
// can always ask whether the object is still there.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId; }
  virtual const std::string& GetName() const = 0;

  std::weak_ptr<const int> LifeToken() const { return life; }
  // True once Destroy was asked for (the object still exists until the end of the frame).
  bool IsDestroyPending() const { return destroyPending; }

  // Deferred: takes effect at the end of the current frame (or the next frame outside one).
  static void Destroy(Object* object);
  // Right now, running the destroy hooks.
  static void DestroyImmediate(Object* object);

protected:
  bool destroyPending = false;

private:
  friend class World;
  std::shared_ptr<const int> life = std::make_shared<const int>(0);
  int instanceId = 0;
};

// A non-owning reference that knows when its object is gone.
template <typename T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr(object) {
    if (object != nullptr) {
      life = static_cast<const Object*>(object)->LifeToken();
    }
  }

  T* Get() const { return (ptr != nullptr && !life.expired()) ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    ptr = nullptr;
    life.reset();
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

private:
  T* ptr = nullptr;
  std::weak_ptr<const int> life;
};

} // namespace engine

/*
 * Sends a title and text to the desktop through libnotify and falls back to a warning in the log.
 * The first Show loads the libraries and looks up the functions; later calls reuse that result,
 * whether it succeeded or not.
 */
#include "platform/push/DesktopNotifier.h"

#include "engine/core/Debug.h"

#include <dlfcn.h>

#include <cstdlib>

namespace platform::push {

namespace {

// The few libnotify calls used, looked up at run time so the build needs no libnotify.
struct LibNotify {
  using Init = int (*)(const char*);
  using New = void* (*)(const char*, const char*, const char*);
  using ShowFn = int (*)(void*, void**);
  using Unref = void (*)(void*);
  Init init = nullptr;
  New make = nullptr;
  ShowFn show = nullptr;
  Unref unref = nullptr;
  bool ready = false;
};

const LibNotify& Library() {
  // Runs once, on the first call. A failed attempt is kept as well, so a session bus that appears
  // later is not noticed until the game restarts.
  static const LibNotify library = [] {
    LibNotify lib;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || bus[0] == '\0') {
      return lib;
    }
    void* notify = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    // A notification is a GObject, so the call that releases it comes from this second library.
    void* gobject = dlopen("libgobject-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (notify == nullptr || gobject == nullptr) {
      return lib;
    }
    lib.init = reinterpret_cast<LibNotify::Init>(dlsym(notify, "notify_init"));
    lib.make = reinterpret_cast<LibNotify::New>(dlsym(notify, "notify_notification_new"));
    lib.show = reinterpret_cast<LibNotify::ShowFn>(dlsym(notify, "notify_notification_show"));
    lib.unref = reinterpret_cast<LibNotify::Unref>(dlsym(gobject, "g_object_unref"));
    // The chain stops at the first null pointer, so init is called only when all four functions
    // were found.
    lib.ready = lib.init != nullptr && lib.make != nullptr && lib.show != nullptr && lib.unref != nullptr &&
                lib.init("Marivel") != 0;
    return lib;
  }();
  return library;
}

} // namespace

bool DesktopNotifier::Show(const std::string& title, const std::string& text) {
  const LibNotify& lib = Library();
  if (lib.ready) {
    if (void* notification = lib.make(title.c_str(), text.c_str(), nullptr)) {
      const bool shown = lib.show(notification, nullptr) != 0;
      // The new notification belongs to this code and is released whether or not it was shown.
      lib.unref(notification);
      if (shown) {
        return true;
      }
    }
  }
  engine::Debug::LogWarning("Notification: " + title + " - " + text);
  return false;
}

} // namespace platform::push

/*
 * Keeps one stack of coroutine handles per started routine and resumes the top one once its wait
 * is due. A co_awaited child is pushed above its parent and runs in its place until it ends. Step
 * only reports that a routine ended; its callers free the coroutine frames. Routine code can start
 * or stop others and so move the entries, which is why they are found again by id after a resume.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

namespace engine {

// A refused routine is destroyed with the parameter. One that ends within its first step still
// yields a valid handle, but IsRunning is false for it.
RoutineHandle RoutineRunner::Start(Component* host, Routine routine) {
  if (!routine.IsValid()) {
    return {};
  }
  if (host == nullptr || host->gameObject() == nullptr || !host->gameObject()->ActiveInHierarchy()) {
    Debug::LogWarning("A routine cannot start on an inactive or missing host");
    return {};
  }
  Entry entry;
  entry.id = nextId++;
  entry.host = Ref<Component>(host);
  // Kept beside the Ref so StopAllFor can still match the host once the Ref reads as empty.
  entry.hostAddress = host;
  entry.stack.push_back(routine.Release());
  int id = entry.id;
  entries.push_back(std::move(entry));
  // The first step runs inside the starting call.
  std::size_t index = entries.size() - 1;
  if (!Step(entries[index])) {
    // Step may have added entries; find ours again by id.
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it != entries.end()) {
      DestroyStack(*it);
      entries.erase(it);
    }
    return RoutineHandle(id);
  }
  return RoutineHandle(id);
}

// The frame test makes a wait last at least one frame: WaitForSeconds of 0 begun in frame 7 has
// already met its deadline, yet resumes in frame 8.
bool RoutineRunner::IsDue(const Routine::promise_type& promise) {
  const RoutineWait& wait = promise.wait;
  switch (wait.kind) {
  case RoutineWait::Kind::None: return true;
  case RoutineWait::Kind::NextFrame: return Time::FrameCount() > wait.frame;
  case RoutineWait::Kind::ScaledSeconds: return Time::FrameCount() > wait.frame && Time::TimeSinceStart() >= wait.until;
  case RoutineWait::Kind::RealSeconds: return Time::FrameCount() > wait.frame && Time::UnscaledTime() >= wait.until;
  case RoutineWait::Kind::Predicate: {
    if (Time::FrameCount() <= wait.frame) {
      return false;
    }
    bool holds = false;
    if (!SafeInvoke("routine wait condition", [&] { holds = !wait.predicate || wait.predicate(); })) {
      // A condition that fails counts as due, so the routine goes on instead of waiting on it
      // forever.
      return true;
    }
    return holds;
  }
  // Step replaces a child wait by pushing the child, so it is not left on top between frames.
  case RoutineWait::Kind::Child: return false;
  }
  return true;
}

bool RoutineRunner::Step(Entry& entry) {
  // Entries may grow while a routine runs (it may start others), so work by id, not by reference.
  int id = entry.id;
  auto find = [id]() -> Entry* {
    for (auto& e : entries) {
      if (e.id == id) {
        return &e;
      }
    }
    return nullptr;
  };
  while (true) {
    Entry* current = find();
    if (current == nullptr || current->stopRequested || current->stack.empty()) {
      return false;
    }
    Routine::Handle top = current->stack.back();
    // While this is set, a Stop from inside the routine only marks the entry instead of freeing
    // the executing frame.
    current->running = true;
    top.resume();
    current = find();
    if (current == nullptr) {
      return false;
    }
    current->running = false;
    if (current->stopRequested) {
      return false;
    }
    // Reached through the handle, which points at the coroutine frame and stays good even if the
    // entries were reallocated.
    auto& promise = top.promise();
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in routine: ") + e.what());
      } catch (...) {
        Debug::LogError("Exception in routine: unknown exception");
      }
      // An error in a child ends the whole stack; the parent is not resumed and cannot catch it.
      return false;
    }
    if (top.done()) {
      // The final suspend keeps a finished frame allocated, and the stack holds raw handles, so it
      // must be destroyed before the pop.
      top.destroy();
      current->stack.pop_back();
      if (current->stack.empty()) {
        return false;
      }
      // The parent goes on in the same frame.
      current->stack.back().promise().wait = RoutineWait{};
      continue;
    }
    if (promise.wait.kind == RoutineWait::Kind::Child) {
      Routine::Handle child = promise.child;
      // The stack owns the child from here on, and the next turn of the loop starts it in the same
      // frame.
      promise.child = {};
      current->stack.push_back(child);
      continue;
    }
    return true;
  }
}

void RoutineRunner::DestroyStack(Entry& entry) {
  // Innermost first, since a child may still refer to locals of the parent that awaits it.
  for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) {
    it->destroy();
  }
  entry.stack.clear();
}

void RoutineRunner::Stop(int id) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->id != id) {
      continue;
    }
    if (it->running) {
      // Never free a coroutine frame while it runs; Step ends it when it suspends.
      it->stopRequested = true;
      return;
    }
    DestroyStack(*it);
    entries.erase(it);
    return;
  }
}

void RoutineRunner::StopAllFor(const Component* host) {
  // Ids are gathered first because Stop erases from the vector being walked.
  std::vector<int> ids;
  for (const auto& entry : entries) {
    if (entry.hostAddress == host) {
      ids.push_back(entry.id);
    }
  }
  for (int id : ids) {
    Stop(id);
  }
}

bool RoutineRunner::IsRunning(int id) {
  return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id && !e.stopRequested; });
}

void RoutineRunner::RunFrame() {
  // Works from a snapshot of ids: routines started during this pass wait for the next one, and
  // those stopped meanwhile are skipped.
  std::vector<int> ids;
  ids.reserve(entries.size());
  for (const auto& entry : entries) {
    ids.push_back(entry.id);
  }
  for (int id : ids) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) {
      continue;
    }
    Component* host = it->host.Get();
    // An inactive host ends its routines for good; they are not paused until it is active again.
    bool alive = host != nullptr && host->gameObject() != nullptr && host->gameObject()->ActiveInHierarchy();
    bool keep = alive && !it->stopRequested && !it->stack.empty();
    if (keep && IsDue(it->stack.back().promise())) {
      keep = Step(*it);
    }
    if (!keep) {
      Stop(id);
      // Stop skips a running entry; here nothing runs, so it is gone.
    }
  }
  // Entries whose stop was asked for while they ran.
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->stopRequested && !it->running) {
      DestroyStack(*it);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

int RoutineRunner::Count() { return static_cast<int>(entries.size()); }

void RoutineRunner::Reset() {
  for (auto& entry : entries) {
    DestroyStack(entry);
  }
  entries.clear();
  nextId = 1;
}

static const bool registered = StaticResets::Register("RoutineRunner", [] { RoutineRunner::Reset(); });

} // namespace engine

/*
 * Turns log calls into entries and hands them to stderr and to a list of callbacks, all kept in
 * one shared state. The three level methods go through Write, which checks the switch and then
 * calls the sinks in the order they were added. A capture is a sink tied to an object's lifetime:
 * it adds itself on construction and leaves on destruction.
 */
#include "engine/core/Debug.h"

#include "engine/core/StaticResets.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  bool echo = true;
  int nextId = 1;
  std::vector<std::pair<int, Debug::Sink>> sinks;
};

// Built on first use, so static initialisers in other files can log or add sinks in whatever order
// they run.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Info: return "info";
  case LogLevel::Warning: return "warning";
  case LogLevel::Error: return "error";
  }
  return "info";
}

} // namespace

void Debug::Log(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Debug::Write(LogLevel level, std::string_view text, const Object* context) {
  LogState& state = State();
  if (!state.enabled) {
    return;
  }
  // The view may lack a terminating zero, so the text is copied before c_str() goes to fprintf.
  LogEntry entry{level, std::string(text), context};
  if (state.echo) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
  }
  // A sink may remove itself while it runs: walk a copy.
  auto sinks = state.sinks;
  // A sink removed by an earlier one still gets this entry; a sink added meanwhile starts with the
  // next.
  for (auto& [id, sink] : sinks) {
    sink(entry);
  }
}

void Debug::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Debug::IsEnabled() { return State().enabled; }

int Debug::AddSink(Sink sink) {
  LogState& state = State();
  // Ids count up from 1 and are not reused, so a stale id removes nothing.
  int id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& pair) { return pair.first == id; });
}

void Debug::SetStderrEcho(bool echo) { State().echo = echo; }

void Debug::Reset() {
  // Sinks belong to their owners (captures end them); only the switch goes back.
  State().enabled = true;
}

LogCapture::LogCapture() {
  sinkId = Debug::AddSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sinkId); }

// Matches the whole line: "load" does not find "load failed".
bool LogCapture::Contains(std::string_view text) const {
  for (const auto& entry : entries) {
    if (entry.text == text) {
      return true;
    }
  }
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& entry : entries) {
    if (entry.level == level && entry.text == text) {
      return true;
    }
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int count = 0;
  for (const auto& entry : entries) {
    if (entry.level == level) {
      ++count;
    }
  }
  return count;
}

static const bool registered = StaticResets::Register("Debug", [] { Debug::Reset(); });

} // namespace engine

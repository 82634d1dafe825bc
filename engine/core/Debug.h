#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  const Object* context = nullptr;
};

// The engine log. Lines go to every sink (stderr by default). Switched off, nothing is written;
// the game switches it off outside debug builds.
class Debug {
public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Log(std::string_view text, const Object* context = nullptr);
  static void LogWarning(std::string_view text, const Object* context = nullptr);
  static void LogError(std::string_view text, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether lines also go to stderr (on by default, off in tests unless asked for).
  static void SetStderrEcho(bool echo);

  static void Reset();
};

// Collects every log line written while it lives; tests read it.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries.clear(); }

private:
  std::vector<LogEntry> entries;
  int sinkId = -1;
};

} // namespace engine

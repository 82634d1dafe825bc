#pragma once

// Runs work in a child process and kills it (SIGKILL) at a chosen moment, for the crash-safety
// soak tests. The child tells the parent each step it has finished through a pipe, so the parent
// knows exactly which saves were reported done before the kill.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soaktest {

// Iterations of a soak: `normal` in the ordinary test run, MARIVEL_SOAK_ITERATIONS when set.
inline int Iterations(int normal) {
  const char* text = std::getenv("MARIVEL_SOAK_ITERATIONS");
  if (text == nullptr || text[0] == '\0') return normal;
  const int value = std::atoi(text);
  return value > 0 ? value : normal;
}

// What the parent saw of one child.
struct KillRun {
  std::vector<std::int64_t> reported; // the steps the child said were done, in order
  bool killed = false;                // false: the child ended (or failed) on its own
  int exitCode = -1;                  // its exit code when it was not killed
  bool startedInTime = true;          // false: no first report within the wait
};

using Report = std::function<void(std::int64_t)>;

// Forks; the child runs `work(report)` and exits with 0 when it returns (an exception gives 99).
// With `afterFirstReport`, the parent waits (at most `startLimit`) for the first report before
// the pause, so the kill lands in the steady work rather than in start-up; without, the pause
// counts from the fork.
inline KillRun RunAndKill(const std::function<void(const Report&)>& work, std::chrono::microseconds pause,
                          bool afterFirstReport, std::chrono::milliseconds startLimit = std::chrono::seconds(30)) {
  KillRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.startedInTime = false;
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const int out = fds[1];
    const Report report = [out](std::int64_t step) {
      // One small write is atomic on a pipe; a half-sent step is never seen.
      [[maybe_unused]] const auto written = ::write(out, &step, sizeof step);
    };
    int code = 0;
    try {
      work(report);
    } catch (...) {
      code = 99;
    }
    ::_exit(code);
  }
  ::close(fds[1]);
  std::vector<std::int64_t>& reported = run.reported;
  auto readOne = [&](int timeoutMs) {
    pollfd ready{fds[0], POLLIN, 0};
    if (::poll(&ready, 1, timeoutMs) <= 0) return false;
    std::int64_t step = 0;
    if (::read(fds[0], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) return false;
    reported.push_back(step);
    return true;
  };
  if (afterFirstReport) {
    run.startedInTime = readOne(static_cast<int>(startLimit.count()));
  }
  std::this_thread::sleep_for(pause);
  run.killed = ::kill(child, SIGKILL) == 0;
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    run.killed = false;
    run.exitCode = WEXITSTATUS(status);
  }
  // The child is gone, so its end of the pipe is closed: read what is left until end of file.
  while (readOne(1000)) {
  }
  ::close(fds[0]);
  return run;
}

} // namespace soaktest

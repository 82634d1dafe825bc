#pragma once

// Runs the game binary of the same build as a player or a script would, in a data folder of the
// test's own, and keeps what it printed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <sys/wait.h>

namespace Marivel::Testing {

struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  // The end of stderr, enough to tell why a run failed.
  std::string ErrTail() const { return err.substr(err.size() > 2000 ? err.size() - 2000 : 0); }
};

class GameProcess {
public:
  // <build>/app/marivel beside <build>/tests/tests_app.
  static std::filesystem::path Binary() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "marivel";
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A path as one shell word.
  static std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
      quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
  }

  // Runs the game with these options (and `workDir`/profile as its data folder); the paths in
  // `options` are quoted by the caller.
  static GameRun Start(const std::filesystem::path& workDir, const std::string& options) {
    const std::filesystem::path errFile = workDir / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quoted(Binary()) + " " + options +
                                " --data-dir " + Quoted(workDir / "profile") + " 2>" + Quoted(errFile);
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
      return run;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      run.out.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = ReadFile(errFile);
    return run;
  }
};

} // namespace Marivel::Testing

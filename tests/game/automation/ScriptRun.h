// Plays an automation script on the real game binary, headless, in a fresh
// data folder of the test's own, and keeps what it printed: the exit code,
// standard output and error, and the first and last `state` lines.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace scriptrun {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out, err;
  nlohmann::json first, last;  // the first and the last `state` line
};

inline std::string Slurp(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The keys the main menu writes when it launches a quick match.
inline const char* const kQuickMatch =
    "pref set is_match_start int 1\n"
    "pref set is_Quickmatch int 1\n"
    "pref set isHalfTime string False\n"
    "pref set flag_oplayer_no int 5\n";

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("soccer_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Outcome Play(const std::string& script, int seed, const std::string& dataName = "data") {
    fs::path file = dir / ("script" + std::to_string(++runs) + ".txt");
    std::ofstream(file) << script;
    fs::path out = dir / "out.txt", err = dir / "err.txt";
    std::string cmd = "'" SOCCER_BIN "' --headless --seed " + std::to_string(seed) + " --data-dir '" +
                      (dir / dataName).string() + "' --script '" + file.string() + "' >'" + out.string() + "' 2>'" +
                      err.string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Slurp(out);
    r.err = Slurp(err);
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') {
        r.last = nlohmann::json::parse(line);
        if (r.first.is_null()) r.first = r.last;
      }
    return r;
  }

  fs::path dir;
  int runs = 0;
};

}  // namespace scriptrun

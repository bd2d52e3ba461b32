/*
 * Sends lines to a standard error logger and keeps the non-debug ones in a bounded ring for Recent
 * and Contains. The shared state is guarded by one mutex, which each public function holds while
 * it works.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace eng::log {
namespace {
struct State {
  std::mutex mutex;
  std::deque<std::string> ring;
  Level console = Level::Info;
  std::shared_ptr<spdlog::logger> logger;
};
// Built on first use, so logging also works during static initialisation of other files.
State& S() {
  static State s;
  return s;
}
spdlog::level::level_enum ToSpd(Level l) {
  switch (l) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    default: return spdlog::level::err;
  }
}
}  // namespace

void Write(Level level, const std::string& line) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // A level set before the first write waits in `console` and is applied here.
  if (!s.logger) {
    s.logger = spdlog::stderr_color_mt("soccer");
    s.logger->set_pattern("[%l] %v");
    s.logger->set_level(ToSpd(s.console));
  }
  if (level != Level::Debug) {
    // The ring ignores the console level: with the console at Warn, an Info line is still kept.
    s.ring.push_back(line);
    while (s.ring.size() > kKeep) s.ring.pop_front();
  }
  s.logger->log(ToSpd(level), "{}", line);
}

std::vector<std::string> Recent() {
  std::lock_guard lock(S().mutex);
  return {S().ring.begin(), S().ring.end()};
}

void ClearRecent() {
  std::lock_guard lock(S().mutex);
  S().ring.clear();
}

bool Contains(const std::string& text) {
  std::lock_guard lock(S().mutex);
  for (auto& l : S().ring)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void SetConsoleLevel(Level level) {
  std::lock_guard lock(S().mutex);
  S().console = level;
  if (S().logger) S().logger->set_level(ToSpd(level));
}

}  // namespace eng::log

#pragma once
// The game's log: spdlog underneath, plus a ring of the last lines that the
// automation state exposes as /log. Bad data (saves, scripts, assets) is
// reported here with the key or object it concerns, never to the player.
#include <spdlog/fmt/fmt.h>
#include <string>
#include <vector>

namespace eng::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, const std::string& line);
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

// The last lines written (oldest first), at most `kKeep`.
constexpr size_t kKeep = 200;
std::vector<std::string> Recent();
void ClearRecent();
// Lines at or above this level also go to standard error (default Info; headless runs use Warn).
void SetConsoleLevel(Level level);
// True when any line written since the last ClearRecent() contains `text`.
bool Contains(const std::string& text);

}  // namespace eng::log

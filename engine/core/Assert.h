#pragma once
// Engine assertions: on in every build (the default build defines NDEBUG, so
// <cassert> would vanish). For misuse the engine cannot recover from, such as
// a second engine or a component added to a destroyed object. A failed one logs
// what went wrong and where, then aborts, so a headless run ends through the
// crash path with exit code 3.
#include <spdlog/fmt/fmt.h>

#include <string>

namespace eng {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line, const std::string& what);

}  // namespace eng

// ENG_ASSERT(condition, "what went wrong {}", args...)
#define ENG_ASSERT(cond, ...)                                                       \
  do {                                                                              \
    if (!(cond)) [[unlikely]]                                                       \
      ::eng::AssertFailed(#cond, __FILE__, __LINE__, ::fmt::format(__VA_ARGS__));   \
  } while (0)

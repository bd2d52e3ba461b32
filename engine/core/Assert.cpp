#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void AssertFailed(const char* condition, const char* file, int line, const std::string& what) {
  // Straight to standard error: the log's console level may hide errors, and
  // nothing reads the log's ring after this.
  std::fprintf(stderr, "engine assertion failed: %s (%s at %s:%d)\n", what.c_str(), condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace eng

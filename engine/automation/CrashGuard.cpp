/*
 * Installs one handler for the fatal signals; it writes a short message naming the signal straight
 * to standard error and ends the process with code 3.
 */
#include "engine/automation/CrashGuard.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <initializer_list>

namespace eng::automation {
namespace {

void Write(const char* s) {
  ssize_t r = write(STDERR_FILENO, s, std::strlen(s));
  (void)r;
}

// Only async-signal-safe calls in here: write and _exit.
void OnCrash(int sig) {
  const char* what = sig == SIGSEGV   ? "segmentation fault"
                     : sig == SIGABRT ? "aborted"
                     : sig == SIGFPE  ? "arithmetic error"
                     : sig == SIGBUS  ? "bus error"
                     : sig == SIGILL  ? "illegal instruction"
                                      : "signal";
  Write("fatal error: the game crashed (");
  Write(what);
  Write(")\n");
  // Leaves at once, without running destructors or exit handlers over a broken state.
  _exit(3);
}

}  // namespace

void InstallCrashHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnCrash;
  sigemptyset(&sa.sa_mask);
  // The default action returns once a signal is caught, so the handler runs at most once for each
  // of them.
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(sig, &sa, nullptr);
}

}  // namespace eng::automation

#pragma once
// Turns a crash into a one-line message and exit code 3, so an automation run
// that dies is told apart from one whose expectations failed.
namespace eng::automation {

// Catches SIGSEGV, SIGABRT (failed assertions, uncaught exceptions), SIGFPE, SIGBUS and SIGILL.
void InstallCrashHandlers();

}  // namespace eng::automation

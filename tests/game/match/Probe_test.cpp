/*
 * Prints the wall-clock cost of 600 match frames with the state and recent log, asserting nothing
 * itself; the empty second test exercises only the fixture's setup and teardown.
 */
#include "tests/game/match/MatchFixture.h"
#include <chrono>
#include <cstdio>
using namespace matchtest;
TEST_F(MatchFixture, Probe) {
  auto t0 = std::chrono::steady_clock::now();
  Frames(600);
  auto t1 = std::chrono::steady_clock::now();
  std::printf("600 frames %.1f ms; users %zu comps %zu state %d timer %f\n",
    std::chrono::duration<double, std::milli>(t1 - t0).count(), users.size(), comps.size(), int(ig->state), game::InGameState_Script::timer);
  for (auto& l : eng::log::Recent()) std::printf("log: %s\n", l.c_str());
}
TEST_F(MatchFixture, Probe2) {}

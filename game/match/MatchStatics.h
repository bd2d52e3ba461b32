#pragma once
// The match's process-wide values, the ones that outlive a run of the match
// scene so the second half can carry on from the first: the clock, the half
// flags and the whole-match restart counts of the state machine, the running
// statistics in Score, and the replay mode. ResetMatchStatics puts them back
// to their program-start values (a fresh process, or a test that wants a
// fresh kick-off).
namespace game {

void ResetMatchStatics();

}  // namespace game

#pragma once
// The footballers' poses: walking, running and dribbling gaits, passes, shots,
// tackles, headers, the throw-in, the keeper's stance, dives, catches and
// throws, the referee's run and whistle, celebrations. Each is a short function
// of the time within its animator state that sets every rig bone; the
// animator controllers in the figure kit name them. Registered once, before the
// first figure is built.
namespace game {

void RegisterFigurePoses();

}  // namespace game

#pragma once
// A small stage that shows every kind of thing the renderer and the interface
// draw: pitch, goal, figures, ball, text, a half-filled bar and a button.
// Used for reference screenshots; not part of the game's flow.

namespace game {

void BuildTestStage();

}  // namespace game

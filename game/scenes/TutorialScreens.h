#pragma once
// The lessons a first-time player sees: screens over the match or the
// shoot-out explaining the controls, each closed with its own button.
namespace eng {
class Transform;
}

namespace game {

class Tutorial;

Tutorial* BuildMatchTutorial(eng::Transform* root);
Tutorial* BuildPenaltyTutorial(eng::Transform* root);

}  // namespace game

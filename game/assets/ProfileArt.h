#pragma once
// The five profile pictures the profile panel offers: a footballer's head and
// shoulders, each with its own skin, hair, shirt and background, painted in
// code. RegisterProfileArt() adds their makers to the picture registry.
#include <string>

#include "engine/render/Image.h"

namespace game {

inline constexpr int kProfilePictureCount = 5;

// "UI/profile_<i>" for i in 0..4.
std::string ProfilePicture(int i);
eng::Image MakeProfilePicture(int i);
void RegisterProfileArt();

}  // namespace game

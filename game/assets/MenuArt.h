#pragma once
// The menus' own pictures, painted in code: the stadium-at-night backdrop
// behind every menu and loading screen, a card and a button face that the
// screens tint, a padlock, a coin and a pitch for the formation screen.
// RegisterMenuArt() adds their makers to the picture registry.
#include "engine/render/Image.h"

namespace game {

inline constexpr const char* kMenuBackdrop = "UI/menu_backdrop";
inline constexpr const char* kMenuCard = "UI/card";
inline constexpr const char* kMenuButton = "UI/button";
inline constexpr const char* kMenuLock = "UI/lock";
inline constexpr const char* kMenuCoin = "UI/coin";
inline constexpr const char* kMenuPitch = "UI/formation_pitch";

void RegisterMenuArt();
eng::Image MakeMenuBackdrop(int width = 1280, int height = 720);

}  // namespace game

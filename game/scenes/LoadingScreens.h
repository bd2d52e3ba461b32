#pragma once
// The loading screens as stage pieces: the general loader's overlay (menus
// and pause screens), the first scene's timed loader and the cut-scene's
// loader. Each is a full-screen layer over the stadium backdrop with a bar,
// its percentage and a hint line.
namespace eng {
class Transform;
}

namespace game {

class LoadingManager;
class loadmenu;
class CutSceneLoading;

// A hidden "LoadingScreen" layer under `parent` carrying the LoadingManager.
LoadingManager* BuildLoadingOverlay(eng::Transform* parent);
// The first scene's "LoadingPanel" (hidden until the consent question is answered).
loadmenu* BuildFirstLoader(eng::Transform* parent);
// The cut-scene's "LoadingScreen" (hidden until the cut-scene ends).
CutSceneLoading* BuildCutSceneLoader(eng::Transform* parent);

}  // namespace game

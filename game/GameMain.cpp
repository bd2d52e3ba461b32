#include "game/GameMain.h"

#include "engine/ads/SimulatedAds.h"
#include "engine/core/Engine.h"
#include "game/assets/MenuArt.h"
#include "game/assets/ProfileArt.h"
#include "game/assets/Textures.h"
#include "game/assets/sound/SoundKit.h"
#include "game/match/Score.h"
#include "game/scenes/LegacyMenuScene.h"
#include "game/scenes/MatchScene.h"
#include "game/scenes/CutSceneStage.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/StartScene.h"
#include "game/scenes/PenaltyScene.h"
#include "game/scenes/TestStage.h"
#include "game/state/GameValues.h"

namespace game {

void Install(eng::Engine& engine) {
  // The ad networks' provider, before any scene asks for an ad.
  engine.GetModule<eng::ads::SimulatedAds>();
  RegisterArtKit();
  RegisterMenuArt();
  RegisterProfileArt();
  RegisterSoundKit();
  // The record holds the saved values from the start, so a run that begins in
  // the match scene plays with the player's real team and coins.
  GameValues::LoadValues();
  GameValues::RegisterState();
  Score::RegisterState();

  engine.scenes.Add(0, "Start", BuildStartScene);
  engine.scenes.Add(1, "mainmenu", BuildMainMenu);
  // The match steps its physics at 50 Hz and takes at most a third of a second a frame.
  engine.scenes.Add(2, "GamePlay", BuildMatchScene, eng::SceneSettings{0.02f, 1.0f / 3});
  // The shoot-out steps finely (125 Hz) so a fast ball meets posts and gloves.
  engine.scenes.Add(3, "Penalty", BuildPenaltyScene, eng::SceneSettings{0.008f, 0.2f});
  engine.scenes.Add(4, "CutScene", BuildCutSceneStage);
  engine.scenes.Add(9, "TestStage", BuildTestStage);  // reference screenshots
  // The older menu, reached by scene name only.
  engine.scenes.Add(11, "LegacyStart", BuildLegacyStartScene);
  engine.scenes.Add(12, "LegacyMenu", BuildLegacyMenuScene);
  engine.scenes.Add(13, "Quickplay", BuildLegacyQuickplayScene);
  engine.scenes.Add(14, "tounament_1", BuildLegacyTournament1Scene);
  engine.scenes.Add(15, "tounament_2", BuildLegacyTournament2Scene);
  engine.scenes.Add(16, "setting", BuildLegacySettingScene);
}

int FirstScene() { return 0; }

}  // namespace game

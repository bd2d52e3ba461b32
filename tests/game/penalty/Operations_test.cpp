// Every shoot-out operation a button or a script's `call` reaches, by name,
// with typed arguments; and the penalty level map.
#include "tests/game/penalty/PenaltyFixture.h"

#include "engine/core/Bindings.h"
#include "engine/core/Log.h"
#include "game/loading/LevelHandler.h"

namespace {

class Operations : public pentest::PenaltyFixture {};

// Scene buttons and scripts find an operation by its string, so the spelling is part of the
// contract: a name changed in the binding but not here fails this test. Only the registration is
// checked; nothing in the list is called.
TEST_F(Operations, EveryOperationIsBoundByItsName) {
  const char* names[] = {
      "PaneltyGamePlay.UpdateGoalsUI", "PaneltyGamePlay.SwitchMode", "PaneltyGamePlay.DoGameOver",
      "PaneltyGamePlay.ResumeAnimator", "PaneltyGamePlay.PauseGame", "PaneltyGamePlay.ResumeGame",
      "PaneltyGamePlay.RestartGame", "PaneltyGamePlay.BackToMain", "PaneltyGamePlay.ChangeMode",
      "PaneltyGamePlay.Shoot", "PaneltyGamePlay.PlayWistle", "PaneltyGamePlay.AnimatePlayer",
      "PaneltyGamePlay.ResetPlayer", "PaneltyGamePlay.stopAnimator", "PaneltyGamePlay.GameOver",
      "PaneltyGamePlay.ChallangeGameOver", "Shoot.enableTouch", "Shoot.disableTouch", "Shoot.calculateFactors",
      "ShootAI.shoot", "ShootAI.reset", "ShootAIDebug.OnClick_Shoot", "ShootAIDebug.onChange_TestForceGKAI",
      "ShootAIDebug.onValueChanged_PopupShootDirection", "ShootAIDebug.onChange_CurveLevel",
      "ShootAIDebug.onChange_Difficulty", "ShootAIDebug.onChange_CurveRange", "GoalKeeper.reset",
      "GoalKeeper.placeGK", "GoalKeeper.onAnimEnd_Idle", "GoalKeeperLevel.setLevel",
      "GoalKeeperLevel.setGKControlByHuman", "GoalKeeperLevel.setGKPreviousLevel", "GoalDetermine.reset",
      "GoalDetermine.UpdateUI", "GoalDetermine.ShowGoalEffect", "GoalDetermine.flashingHighScoreAreas",
      "GoalDetermine.onUpdateFlashing", "GoalDetermine.completeFlashing", "GoalDetermine.onUpdateColor",
      "GoalDetermine.complete1", "GoalDetermine.animationFinished", "Wall.SetActiveWall", "Wall.OnToggle_Wall",
      "Wall.setWallAlpha", "Wall.setWallUniform", "CameraManager.reset", "CameraManager.MoveCameraWhenShoot",
      "CameraManager.updateCameraFOV", "CameraManager.turnOn", "CameraManager.turnOff", "SwitchCamera.IsFront",
      "SwitchCamera.OnToggle_BeGoalKeeper", "SwitchCamera.onValueChange_FrontCamera", "SlowMotion.reset",
      "AutoResetAfterShootFinish.OnShootFinished", "AutoResetAfterShootFinish.OnNewTurn", "DemoShoot.Reset",
      "DemoShoot.DelayedReset", "DemoShoot.OnClick_NewTurnRandomPosition", "DemoShoot.OnClick_NewTurnSamePosition",
      "DemoShoot.IsWallKick", "GoalKeeperHorizontalFly.MoveGKToLeft", "GoalKeeperHorizontalFly.MoveGKToRight",
      "GoalKeeperHorizontalFly.setFlyDistance", "GKHorizontalFlyDebug.OnToggle_BeGoalKeeper",
      "GKHorizontalFlyDebug.OnClick_GKMoveLeft", "GKHorizontalFlyDebug.OnClick_GKMoveRight",
      "GKHorizontalFlyDebug.OnChangeIsAIControl", "GKHorizontalFlyDebug.OnChangeFlyDistance",
      "GKHorizontalFlyDebug.onValueChange_GKDeltaDistance", "SoundManager.playSoundSFX",
      "SoundManager.playSoundBackGround", "SoundManager.recheckAllSound", "SoundManager.turnOffSoundTemporary",
      "SoundManager.recoverSoundState", "SoundManager.clearAll", "SoundManager.onClick_Button", "LevelHandler.Next",
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run reports all missing names, each
  // printed with its failure.
  for (const char* n : names) EXPECT_TRUE(eng::bindings::Has(n)) << n;
}

// Arguments arrive as strings and are converted to the type that the operation takes: whole
// number, bool, float or enum. The valid call comes first, so that a later bad one has a known
// value it could spoil.
TEST_F(Operations, ArgumentsAreReadByTypeAndBadOnesChangeNothing) {
  EXPECT_TRUE(eng::bindings::Call("GoalKeeperLevel.setLevel", {"6"}));
  EXPECT_EQ(levels->_level, 6);
  // A word that is no number and an empty argument list must both leave the level at 6. If "six"
  // were read as 0, the level check below would catch it.
  eng::bindings::Call("GoalKeeperLevel.setLevel", {"six"});
  eng::bindings::Call("GoalKeeperLevel.setLevel", {});
  EXPECT_EQ(levels->_level, 6);
  EXPECT_TRUE(eng::log::Contains("'six' is not a whole number"));
  eng::bindings::Call("ShootAIDebug.onChange_TestForceGKAI", {"false"});
  EXPECT_FALSE(ai->willBeShootByUser);
  eng::bindings::Call("ShootAIDebug.onChange_TestForceGKAI", {"maybe"});
  EXPECT_FALSE(ai->willBeShootByUser);
  eng::bindings::Call("ShootAIDebug.onChange_Difficulty", {"0.9"});
  EXPECT_FLOAT_EQ(ai->_difficulty, 0.9f);
  // The direction is passed as its number, and 1 selects Right.
  eng::bindings::Call("ShootAIDebug.onValueChanged_PopupShootDirection", {"1"});
  EXPECT_EQ(ai->_shootDirection, game::Direction::Right);
}

class LevelMap : public pentest::PenaltyFixture {
 protected:
  // Looks the map up anew on each call. The scene is reloaded several times in the test below, so
  // a pointer taken before a reload must not be used after it.
  game::LevelHandler* Map() { return eng::FindObjectOfType<game::LevelHandler>(); }
};

// The level is set before each Reload because the map picks its layout when the scene loads.
// Levels 0 and 9 are the two ends of the range, and 3 has the moving obstacle.
TEST_F(LevelMap, TheSavedLevelsLayoutShowsAndItsObstaclesMove) {
  for (int L : {0, 3, 9}) {
    game::GameValues::PeneltyLevel = L;
    Reload();
    game::LevelHandler* map = Map();
    ASSERT_TRUE(map);
    // Compares each layout with the wanted index, so the test fails both when the right one is
    // hidden and when a second one is showing. With L = 3, only index 3 may be active.
    for (size_t i = 0; i < map->Levels.size(); ++i) EXPECT_EQ(map->Levels[i]->activeSelf(), int(i) == L);
    if (L == 3) {
      eng::Transform* slider = map->Levels[3]->transform.GetChild(0);
      const float x0 = slider->position().x;
      // 60 frames are one second of game time, in which the obstacle has to cover more than 1 m.
      Frames(60);
      EXPECT_GT(slider->position().x, x0 + 1);  // on its way to x = 3
    }
  }
  // At the last level there is no next level to go to.
  EXPECT_FALSE(Map()->NextBtoon->activeSelf());
  // The check just above relies on level 9 still being loaded from the loop's last pass, so this
  // change to level 4 has to come after it. Level 4 has a successor, which lets Next be tried
  // through its binding, the same way a button reaches it.
  game::GameValues::PeneltyLevel = 4;
  Reload();
  eng::bindings::Call("LevelHandler.Next");
  EXPECT_EQ(game::GameValues::PeneltyLevel, 5);
  EXPECT_TRUE(game::GameValues::PeneltyNext);
  // Next does not land in the new scene directly: the loader comes in between and has to be tapped
  // through before the active scene can be checked.
  TapThroughLoader();
  EXPECT_EQ(engine.scenes.active().buildIndex, 1);
}

}  // namespace

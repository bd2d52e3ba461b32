#include "game/matchflow/ReplayPlayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Player_Script.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayRecord.h"

namespace game {

void ReplayPlayer::Awake() {
  Game::SetGame_Mode(Game_Modes::RECORD);
  slider_controlling = false;
  BindMethod("EnableTriggerObjects", [this] { EnableTriggerObjects(); });
  // The replay overlay's buttons.
  eng::bindings::Bind("ReplayPlayer.SkipReplay", [this] { SkipReplay(); }, this);
  eng::bindings::Bind("ReplayPlayer.Pause", [this] { Pause(); }, this);
  eng::bindings::Bind("ReplayPlayer.Replay", [this] { Replay(); }, this);
  eng::bindings::Bind("ReplayPlayer.Exit", [this] { Exit(); }, this);
}

void ReplayPlayer::Ekle(ReplayRecord* rec) { replay_records.push_back(rec); }

void ReplayPlayer::Play(bool isPlayerGoal) {
  ++replaysStarted;
  isplayerg = isPlayerGoal;
  if (!gameObject->activeInHierarchy() || Game::Game_Mode() == Game_Modes::Exit) {
    // Nothing was recorded since the last replay (the ball reached the goal
    // without crossing a recording zone): there is nothing to show, so go
    // straight to the kick-off rather than leave the match frozen.
    gameObject->SetActive(true);
    eng::log::Warn("no recorded frames for this goal; replay skipped");
    isPlaying = true;
    isExit = true;
    Close(false);
    return;
  }
  if (mainCamera) mainCamera->SetEnabled(false);
  if (GameUI) GameUI->SetActive(false);
  GameState(false);
  isPlaying = true;
  isExit = true;
  SwitchCamera();
}

void ReplayPlayer::SwitchCamera() {
  ActivateObject(isplayerg ? O_Camera : P_Camera, cameraID, false);
  cameraID += 1;
  ++passesShown;
  Game::SetGame_Mode(Game_Modes::REPLAY);
  eng::log::Info("Switch camera: {}", cameraID);
}

void ReplayPlayer::GameState(bool IsActive) {
  if (Ball) {
    Ball->SetEnabled(IsActive);
    // Nothing may fight the restored poses: the ball's body rests during playback.
    if (Ball->body) Ball->body->isKinematic = !IsActive;
  }
  for (GoalKeeper_Script* k : GoalKeepers)
    if (k) k->SetEnabled(IsActive);
  for (Player_Script* p : Players)
    if (p) p->SetEnabled(IsActive);
  for (eng::Component* h : HeadLooks)
    if (h) {
      h->SetEnabled(IsActive);
      if (auto* cap = h->gameObject->GetComponent<eng::CapsuleCollider>()) cap->SetEnabled(IsActive);
    }
  if (IsActive) {
    for (eng::GameObject* o : ActivateObjects)
      if (o) o->SetActive(false);
  } else {
    for (eng::GameObject* o : ControlButtons)
      if (o) o->SetActive(false);
    for (eng::GameObject* o : ActivateObjects)
      if (o) o->SetActive(true);
  }
}

void ReplayPlayer::ActivateObject(const std::vector<eng::GameObject*>& objects, int ActiveID, bool InactiveAll) {
  for (eng::GameObject* o : objects)
    if (o) o->SetActive(false);
  if (!InactiveAll && ActiveID >= 0 && size_t(ActiveID) < objects.size() && objects[size_t(ActiveID)])
    objects[size_t(ActiveID)]->SetActive(true);
}

void ReplayPlayer::Update() {
  if (Game::Game_Mode() == Game_Modes::RECORD || replay_records.empty()) return;
  ReplayRecord* r0 = replay_records.front();
  bool closed = false;
  for (ReplayRecord* r : replay_records) {
    if (isPlaying && r0->GetFrame() + 5 > r0->Lenght() && cameraID <= 2) {
      SwitchCamera();
      // A new pass starts every recorder from its oldest frame together; the
      // ones already played this frame rewind too, so all stay in step.
      for (ReplayRecord* done : replay_records) {
        if (done == r) break;
        done->SetFrame(-1);
        done->Play();
      }
    }
    if (Game::Game_Mode() == Game_Modes::REPLAY) r->SetFrame(-1);
    r->Play();
    if (!closed && cameraID == 3 && r0->GetFrame() + 2 > r0->Lenght() && isExit) {
      Close(true);
      closed = true;
    }
  }
  if (closed) Game::SetGame_Mode(Game_Modes::Exit);  // the later recorders' last frames do not reopen it
  if (Game::Game_Mode() == Game_Modes::REPLAY) Game::SetGame_Mode(Game_Modes::PLAY);
}

void ReplayPlayer::Close(bool atEndOfPass) {
  isPlaying = false;
  GameState(true);
  if (ScreenTransation) ScreenTransation->SetActive(true);
  if (mainCamera) mainCamera->SetEnabled(true);
  ActivateObject(O_Camera, 0, true);
  ActivateObject(P_Camera, 0, true);
  isExit = false;
  if (GameUI) GameUI->SetActive(true);
  Game::SetGame_Mode(Game_Modes::Exit);
  if (atEndOfPass) eng::log::Info("still going");
  eng::Time::timeScale = 1;
  if (inGameState) inGameState->state = InGameState::KICK_OFF;
  for (Recorder* z : {recorder1, recorder2})
    if (z) z->isRecording = z->isPlaying = false;
  cameraID = 0;
  ++replaysFinished;
  // The timed call belongs to this object, which is about to be deactivated:
  // timed calls run on inactive objects too, so the controls still come back.
  Invoke("EnableTriggerObjects", 0.5f);
  gameObject->SetActive(false);
  if (atEndOfPass) eng::log::Info("All Disable");
}

void ReplayPlayer::SkipReplay() {
  if (!isExit) return;  // no replay running
  Game::SetGame_Mode(Game_Modes::Exit);
  Close(false);
}

void ReplayPlayer::EnableTriggerObjects() {
  for (eng::GameObject* o : ControlButtons)
    if (o) o->SetActive(true);
}

void ReplayPlayer::Pause() { Game::SetGame_Mode(Game_Modes::PAUSE); }
void ReplayPlayer::Replay() { Game::SetGame_Mode(Game_Modes::REPLAY); }
void ReplayPlayer::Exit() { Game::SetGame_Mode(Game_Modes::Exit); }
void ReplayPlayer::StartRecroding() { Game::SetGame_Mode(Game_Modes::RECORD); }

void ReplayPlayer::WriteState(nlohmann::json& out) const {
  out["Game_Mode"] = ToString(Game::Game_Mode());
  out["isPlaying"] = isPlaying;
  out["isExit"] = isExit;
  out["cameraID"] = cameraID;
  out["replaysStarted"] = replaysStarted;
  out["replaysFinished"] = replaysFinished;
  out["passesShown"] = passesShown;
  out["frames"] = replay_records.empty() ? 0 : replay_records.front()->Lenght();
}

void Recorder::OnTriggerEnter(eng::Collider* other) {
  if (!other->gameObject->CompareTag("Ball") || isRecording || isPlaying) return;
  // The replayed ball runs through the zones again; switching to recording
  // then would stop the director stepping, and the replay would never close.
  if (_replay && _replay->isPlaying) return;
  isRecording = true;
  if (_replay) _replay->gameObject->SetActive(true);
  Game::SetGame_Mode(Game_Modes::RECORD);
}

}  // namespace game

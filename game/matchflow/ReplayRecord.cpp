/*
 * Samples an object's pose and animation state while the mode is RECORD, and puts the samples back
 * one per Play call. The three modes that matter here are shared by the whole process: Update
 * writes only in RECORD, Get_Frame holds still in PAUSE, and a recorder that runs out of frames
 * sets PAUSE itself. The director rewinds a recorder with SetFrame(-1), since Clear leaves the
 * play position alone.
 */
#include "game/matchflow/ReplayRecord.h"

#include <algorithm>
#include <unordered_set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/matchflow/ReplayPlayer.h"

namespace game {

const char* ToString(Game_Modes m) {
  // Indexed by the enum's value, so the order must follow Game_Modes: 2 gives "RECORD".
  static const char* const n[] = {"PLAY", "PAUSE", "RECORD", "REPLAY", "Slider", "Exit"};
  int i = int(m);
  return i >= 0 && i < 6 ? n[i] : "?";
}

const std::string& Frame::SharedName(const std::string& name) {
  // Nodes never move, so the names handed out stay valid as the list grows.
  static std::unordered_set<std::string> names;
  return *names.insert(name).first;
}

void ReplayRecord::Clear() {
  frames_.clear();
  frames_.reserve(size_t(std::max(1, max_lenght)));  // the whole replay's room, taken once
  lenght_ = 0;
}

void ReplayRecord::Awake() {
  if (oynatici) {
    oynatici->Ekle(this);
    max_lenght = oynatici->max_lenght;
  }
  // The names this figure can record, listed now rather than on first sight in play.
  if (animasyon && animasyon->controller())
    for (const eng::AnimatorState& s : animasyon->controller()->states()) Frame::SharedName(s.name);
  // Comes after max_lenght is copied from the director, because Clear reserves that many frames.
  Clear();
  created_ = true;
}

void ReplayRecord::OnEnable() {
  if (!created_) return;
  // Enabled again after creation: start a fresh buffer. (Creation runs Awake
  // before the first OnEnable, so that first enabling finds `enabledOnce_` false.)
  if (!enabledOnce_) {
    enabledOnce_ = true;
    return;
  }
  if (oynatici) max_lenght = oynatici->max_lenght;
  Clear();
  eng::log::Debug("new list");
}

void ReplayRecord::Update() {
  if (Game::Game_Mode() != Game_Modes::RECORD || !ReplayObject) return;
  eng::Transform& t = ReplayObject->transform;
  if (!sharedState_ || *sharedState_ != stateName) sharedState_ = &Frame::SharedName(stateName);
  Ekle(Frame(ReplayObject, t.position(), t.rotation(), t.localScale(), sharedState_, _forward, _turn));
}

void ReplayRecord::Ekle(const Frame& f) {
  // A full buffer drops its oldest sample first: with a limit of 100, sample 101 pushes out sample
  // 1 and the count goes 100, 99, 100.
  if (lenght_ >= max_lenght && !frames_.empty()) {
    frames_.pop_front();
    lenght_ = max_lenght - 1;
  }
  frames_.push_back(f);
  lenght_ += 1;
}

// Steps first, then reads: after SetFrame(-1) the next call gives index 0, the oldest frame. A
// null result means there is nothing to show, and Play then leaves the object as it stands.
const Frame* ReplayRecord::Get_Frame() {
  int prev = frame_index_;
  frame_index_ = prev + 1;
  int i;
  if (Game::Game_Mode() == Game_Modes::PAUSE) {
    frame_index_ = prev;
    i = prev;
  } else {
    eng::Time::timeScale = 1;
    i = frame_index_;
  }
  // Past the end the index is parked on the last frame: with 100 frames, step 100 falls back to
  // 99. An empty buffer ends here too, with the index at -1.
  if (i >= lenght_) {
    Game::SetGame_Mode(Game_Modes::PAUSE);
    frame_index_ = lenght_ - 1;
    return nullptr;
  }
  // Reached when paused straight after a rewind; the newest frame is shown.
  if (i == -1) {
    i = lenght_ - 1;
    frame_index_ = i;
  }
  if (i < 0 || size_t(i) >= frames_.size()) return nullptr;
  return &frames_[size_t(i)];
}

void ReplayRecord::Play() {
  const Frame* f = Get_Frame();
  if (!f || !ReplayObject) return;
  eng::Transform& t = ReplayObject->transform;
  t.SetPosition(f->Position());
  t.SetRotation(f->Rotation());
  t.SetLocalScale(f->Scale_());
  if (!animasyon) return;
  // Forward wins over turn, and the recorded state name counts only when both are zero: 0.5
  // forward with 0.3 turn sets just "forward".
  if (f->Forward() != 0) {
    animasyon->SetFloat("forward", f->Forward());
    animasyon->Play("Idle");
  } else if (f->Turn() != 0) {
    animasyon->SetFloat("turn", f->Turn());
    animasyon->Play("Idle");
  } else if (!f->State_Name().empty()) {
    animasyon->Play(f->State_Name());
  }
  // Runs after the choice above, so for this tag "Run" is requested last even when "Idle" was just
  // played.
  if (f->State_Name().empty() && ReplayObject->CompareTag("OponentTeam")) animasyon->Play("Run");
}

}  // namespace game

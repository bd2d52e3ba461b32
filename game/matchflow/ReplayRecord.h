#pragma once
// Replay recording. Every object that takes part in a goal replay (field
// players, keepers, the ball) carries a ReplayRecord that samples its pose and
// animation state once per rendered frame into a bounded buffer while the
// process-wide mode Game::Game_Mode is RECORD, and plays the buffer back frame
// by frame for the replay director (ReplayPlayer). The buffer is a ring
// written in place: recording costs no allocation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ring.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class ReplayPlayer;

enum class Game_Modes : int { PLAY = 0, PAUSE = 1, RECORD = 2, REPLAY = 3, Slider = 4, Exit = 5 };
const char* ToString(Game_Modes m);

struct Game {
  static inline Game_Modes Game_mode = Game_Modes::PLAY;  // process-wide, not reset by scene loads
  static Game_Modes Game_Mode() { return Game_mode; }
  static void SetGame_Mode(Game_Modes m) { Game_mode = m; }
};

// One sample of one object. The animation state's name is kept as a shared
// copy from a process-wide list of the names ever recorded (a handful), so a
// sample copies like plain numbers.
class Frame {
 public:
  Frame() = default;
  Frame(eng::GameObject* go, eng::Vec3 pos, eng::Quat rot, eng::Vec3 scale, const std::string& state, float forward,
        float turn)
      : Frame(go, pos, rot, scale, &SharedName(state), forward, turn) {}
  Frame(eng::GameObject* go, eng::Vec3 pos, eng::Quat rot, eng::Vec3 scale, const std::string* sharedState,
        float forward, float turn)
      : pos_(pos), scale_(scale), rot_(rot), gameobject_(go), statename_(sharedState), forward_(forward),
        turn_(turn) {}
  // The list's copy of `name`, the same object for equal names and for the life of the process.
  static const std::string& SharedName(const std::string& name);
  float Turn() const { return turn_; }
  float Forward() const { return forward_; }
  const std::string& State_Name() const { return *statename_; }
  eng::Vec3 Position() const { return pos_; }
  eng::Vec3 Scale_() const { return scale_; }
  eng::GameObject* Gameobject() const { return gameobject_; }
  eng::Quat Rotation() const { return rot_; }

 private:
  eng::Vec3 pos_, scale_;
  eng::Quat rot_;
  eng::GameObject* gameobject_ = nullptr;
  const std::string* statename_ = &SharedName({});
  float forward_ = 0, turn_ = 0;
};

class ReplayRecord : public eng::Component {
 public:
  ReplayPlayer* oynatici = nullptr;          // scene-set: the director
  eng::GameObject* ReplayObject = nullptr;   // scene-set: the sampled object
  eng::Animator* animasyon = nullptr;        // scene-set; absent for the ball
  std::string stateName;
  float _forward = 0, _turn = 0;
  int max_lenght = 100;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  int Lenght() const { return lenght_; }
  void SetFrame(int i) { frame_index_ = i; }
  int GetFrame() const { return frame_index_; }
  void Ekle(const Frame& f);
  void Play();
  const Frame* Get_Frame();
  std::string AnimationStateName() const { return ""; }
  const eng::Ring<Frame>& frames() const { return frames_; }

 private:
  void Clear();
  eng::Ring<Frame> frames_;
  const std::string* sharedState_ = nullptr;  // stateName's shared copy, looked up when it changes
  int lenght_ = 0;
  int frame_index_ = -1;
  bool created_ = false;
  bool enabledOnce_ = false;
};

}  // namespace game

#pragma once
// One running tween (internal to engine/tween: the game holds Tween handles).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace eng {

struct TweenState {
  enum class Kind { Value, Move, MoveLocal, Scale, Rotate, MovePath };
  Kind kind = Kind::Value;
  bool isFloat = false;  // a Value tween of one float (kept in x)

  // The owner. The pointers are only followed while `life` is alive.
  bool hasOwner = false;
  std::weak_ptr<LifeToken> life;
  Component* ownerComponent = nullptr;
  GameObject* ownerObject = nullptr;  // the tweened object, or the owner's object

  float duration = 0;
  float delayLeft = 0;
  float elapsed = 0;  // within the current loop
  long long loop = 0;
  int loops = 1;      // -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;
  bool started = false;   // the delay is over and the start values are taken
  bool finished = false;

  Vec3 from{0}, to{0};
  Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
  Path path;
  bool orientToPath = false;
  float lookAhead = 0.05f;

  std::function<void(float)> onUpdateFloat;
  std::function<void(Vec3)> onUpdateVector;
  std::function<void()> onComplete;

  bool OwnerAlive() const;
  // Advances by `dt` seconds; callbacks may run.
  void Advance(float dt);
  // Jumps to the end (of the last loop; of the current direction when endless).
  void Complete();

 private:
  void Begin();
  void Apply(float eased, bool backward);
};

}  // namespace eng

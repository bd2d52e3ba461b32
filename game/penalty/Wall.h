#pragma once
// Wall: the defensive wall of free kicks. In the shoot-out it stays down (the
// turn reset lowers it every turn), which also selects the computer shooter's
// free height rule. When raised it picks two to six players from its pool by
// the angle of the kick and lines them up 11 m in front of the ball, across
// the line from the ball to the near post.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

namespace game {

class Wall : public eng::Component {
 public:
  static inline eng::Ref<Wall> share;
  std::vector<eng::GameObject*> _bodies;        // the players standing in the wall
  std::vector<eng::GameObject*> _bodiesEditor;  // scene-set: the pool of available players
  eng::GameObject *_poleLeft = nullptr, *_poleRight = nullptr;  // scene-set
  std::vector<eng::MeshRenderer*> _renderers;   // scene-set: the wall players' renderers
  bool _isWall = false;

  bool IsWall() const { return _isWall; }
  void SetIsWall(bool on);
  void SetActiveWall(bool active);
  void OnToggle_Wall(bool val) { SetActiveWall(val); }
  void setWall(eng::Vec3 ballPosition);
  void setWallAlpha(bool isFront);
  void setWallUniform(int country);

  void Awake() override;
};

}  // namespace game

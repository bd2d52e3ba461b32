/*
 * Builds and dresses a wall of players. setWall moves players between the pool _bodiesEditor and
 * the standing list _bodies, so code that must reach them all goes through both lists. _isWall
 * says whether a wall is in play and is what ShootAI reads, while SetActiveWall changes visibility
 * alone.
 */
#include "game/penalty/Wall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/assets/Teams.h"
#include "game/assets/Textures.h"
#include "game/penalty/Operations.h"
#include "game/state/GameValues.h"

namespace game {

using eng::Vec3;

void Wall::Awake() {
  share = this;
  _bodies.clear();
  _isWall = false;
  SetActiveWall(false);
  ops::BindBool("Wall.SetActiveWall", [this](bool v) { SetActiveWall(v); }, this);
  ops::BindBool("Wall.OnToggle_Wall", [this](bool v) { OnToggle_Wall(v); }, this);
  ops::BindBool("Wall.IsWall", [this](bool v) { SetIsWall(v); }, this);
  ops::BindBool("Wall.setWallAlpha", [this](bool v) { setWallAlpha(v); }, this);
  ops::BindInt("Wall.setWallUniform", [this](int v) { setWallUniform(v); }, this);
}

void Wall::SetIsWall(bool on) {
  _isWall = on;
  SetActiveWall(on);
}

void Wall::SetActiveWall(bool active) {
  for (auto* list : {&_bodies, &_bodiesEditor})
    for (eng::GameObject* go : *list)
      if (go && go->activeSelf() != active) go->SetActive(active);
}

void Wall::setWall(Vec3 ball) {
  if (!_isWall) {
    SetActiveWall(false);
    return;
  }
  Vec3 d = eng::Normalized(Vec3(0, 0, 0) - ball);
  // The angle is 0 for a ball straight in front and positive for one at negative x. A ball at
  // (-10, 0, -20) gives about 26.6 degrees, hence four players and the left pole.
  const float a = 90.0f - std::atan2(d.z, d.x) * eng::kRad2Deg;
  const float aa = std::abs(a);
  const int n = aa < 10 ? 6 : aa < 20 ? 5 : aa < 30 ? 4 : aa < 40 ? 3 : 2;
  // Everyone returns to the pool and is hidden before the draw, and each player drawn leaves it,
  // so nobody is picked twice. A small pool simply gives a shorter wall.
  for (eng::GameObject* b : _bodies) _bodiesEditor.push_back(b);
  _bodies.clear();
  for (eng::GameObject* b : _bodiesEditor) b->SetActive(false);
  for (int i = 0; i < n && !_bodiesEditor.empty(); ++i) {
    int k = eng::Random::Range(0, int(_bodiesEditor.size()));
    _bodies.push_back(_bodiesEditor[size_t(k)]);
    _bodiesEditor.erase(_bodiesEditor.begin() + k);
  }
  eng::GameObject* pole = a > 0 ? _poleLeft : _poleRight;
  if (!pole) return;
  const Vec3 p = pole->transform.position();
  const float planeZ = ball.z + 11;
  const float dz = p.z - ball.z;
  // Finds where the line from ball to post crosses the wall's plane. With the ball at z = -20 and
  // the post at z = 0, t is 11 / 20 = 0.55.
  const float t = std::abs(dz) > 1e-5f ? (planeZ - ball.z) / dz : 0.0f;
  Vec3 cross = ball + (p - ball) * t;
  cross.y = 0;
  const float step = 0.5f * (a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f);
  // The first player stands half a metre outside that line, the second on it, and the rest follow
  // at half-metre steps toward the other post.
  float x = cross.x - step;
  for (eng::GameObject* b : _bodies) {
    b->transform.SetPosition({x, 0, cross.z});
    b->SetActive(true);
    x += step;
  }
}

void Wall::setWallAlpha(bool isFront) {
  for (eng::MeshRenderer* r : _renderers) {
    if (!r) continue;
    for (size_t i = 0; i < r->materials.size() && i < 3; ++i) {
      auto& m = r->materials[i];
      if (!m) continue;
      // Only slot 2 changes shader, as in SwitchCamera; the alpha is set on the first three slots.
      if (i == 2) m->SetShader(isFront ? "Diffuse" : "Transparent/Diffuse");
      m->color.a = isFront ? 1.0f : 0.4f;
    }
  }
}

void Wall::setWallUniform(int country) {
  // The index is checked once, before it becomes part of a texture path.
  const int team = CheckedIndex(country, kTeamCount, "Wall.setWallUniform");
  for (eng::MeshRenderer* r : _renderers) {
    if (!r || r->materials.size() < 3) continue;
    // The team's shirt with a number drawn from 2 to 21 for each player.
    int number = eng::Random::Range(2, 22);
    r->materials[2]->mainTexture =
        eng::resources::LoadTexture(NumberedKitPath("Kits/team_" + std::to_string(team), number));
  }
}

}  // namespace game

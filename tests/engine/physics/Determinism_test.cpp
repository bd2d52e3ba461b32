// The same scene and inputs give the same match: positions and callbacks alike.
#include <sstream>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Plays one scripted scene twice and compares the two runs as text. RunScriptedMatch builds its
// own Engine, and the Tally on each object appends its callbacks to one shared stream, so the
// order of callbacks between objects counts as well as their number. The ball's position after
// each frame is appended to that log, and a single difference makes the strings unequal.
struct Tally : Component {
  std::ostringstream* out = nullptr;
  void OnTriggerEnter(Collider* o) override { *out << name() << ">" << o->name() << ";"; }
  void OnTriggerExit(Collider* o) override { *out << name() << "<" << o->name() << ";"; }
  void OnCollisionEnter(const Collision& c) override { *out << name() << "+" << c.gameObject->name << ";"; }
  void OnCollisionExit(const Collision& c) override { *out << name() << "-" << c.gameObject->name << ";"; }
};

std::string RunScriptedMatch() {
  // Declared before the engine so that it is destroyed after it: the components keep a pointer to
  // this stream.
  std::ostringstream out;
  Engine engine;
  auto add = [&](GameObject* go) {
    go->AddComponent<Tally>()->out = &out;
    return go;
  };
  auto box = [&](const char* n, Vec3 c, Vec3 s, bool trigger) {
    auto* go = GameObject::Create(n);
    go->transform.SetPosition(c);
    auto* b = go->AddComponent<BoxCollider>();
    b->size = s;
    b->isTrigger = trigger;
    return add(go);
  };
  box("Ground", {0, -0.5f, 0}, {60, 1, 40}, false);
  box("WallN", {0, 1, 20}, {60, 2, 1}, false);
  box("WallE", {30, 1, 0}, {1, 2, 40}, false);
  box("Half", {15, 1, 0}, {30, 2, 40}, true);
  box("Line", {29, 1, 0}, {0.05f, 2, 7}, true);
  auto* ball = add(GameObject::Create("Ball"));
  ball->transform.SetPosition({0, 0.5f, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->radius = kBallRadius;
  sphere->material.bounciness = 0.6f;
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->collisionDetection = CollisionDetectionMode::Continuous;
  rb->drag = 0.3f;
  std::vector<GameObject*> players;
  for (int i = 0; i < 6; ++i) {
    auto* p = add(GameObject::Create("P" + std::to_string(i)));
    p->transform.SetPosition({-10.0f + 4 * i, 0.9f, -6.0f + 2 * i});
    p->AddComponent<CapsuleCollider>()->radius = 0.3f;
    p->AddComponent<Rigidbody>()->isKinematic = true;
    players.push_back(p);
  }
  rb->AddForce({300, 60, 140}, ForceMode::Force);
  // Numbers are written with the stream's default six significant digits, which sets how fine a
  // difference the comparison can see.
  std::ostringstream pos;
  for (int f = 0; f < 600; ++f) {
    // The players chase the ball and can knock it, so a small difference in one frame feeds into
    // later ones. P0 moves 0.05 a frame and P5 0.10.
    for (size_t i = 0; i < players.size(); ++i) {
      Vec3 to = ball->transform.position() - players[i]->transform.position();
      players[i]->transform.Translate(Normalized(Flat(to)) * (0.05f + 0.01f * float(i)), Space::World);
    }
    // Kicks at frames 45, 135 and so on up to 585, seven in all. The z part falls from 77.5 to
    // -192.5, so the ball is sent both ways.
    if (f % 90 == 45) rb->AddForce({-200, 80, 100 - f * 0.5f}, ForceMode::Impulse);
    engine.Frame(1 / 60.f);
    Vec3 p = ball->transform.position();
    pos << p.x << "," << p.y << "," << p.z << ";";
  }
  return out.str() + "|" + pos.str();
}

TEST(DeterminismTest, SameScriptGivesTheSameRun) {
  std::string first = RunScriptedMatch();
  std::string second = RunScriptedMatch();
  EXPECT_EQ(first, second);
  // The script did exercise contacts and triggers.
  EXPECT_NE(first.find("Ball+Ground"), std::string::npos);
  EXPECT_NE(first.find("Ball>Half"), std::string::npos);
}

}  // namespace
}  // namespace physics_test

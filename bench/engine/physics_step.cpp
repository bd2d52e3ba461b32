// One physics step of a match-sized world: 22 kinematic player capsules
// walking, the ball (continuous collision) kicked about, 12 trigger zones,
// the pitch, four goal posts and the walls round the ground. The players are
// moved by their transforms before each step, as gameplay does. The
// "allocs/step" counter is the heap allocations a step makes on average,
// counted by this program's own operator new (Bullet's own pools aside).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace eng;

GameObject* Box(const char* name, Vec3 center, Vec3 size, bool trigger) {
  auto* go = GameObject::Create(name);
  go->transform.SetPosition(center);
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  return go;
}

struct Match {
  std::vector<GameObject*> players;
  Rigidbody* ball = nullptr;
  long long step = 0;

  Match() {
    Box("Pitch", {0, -0.5f, 0}, {120, 1, 80}, false);
    for (float s : {-1.f, 1.f}) {
      Box("WallSide", {0, 1.5f, s * 40}, {120, 3, 1}, false);
      Box("WallEnd", {s * 60, 1.5f, 0}, {1, 3, 80}, false);
      for (float side : {-1.f, 1.f}) {
        auto* post = GameObject::Create("Post");
        post->transform.SetPosition({s * 52.5f, 1.22f, side * 3.66f});
        auto* c = post->AddComponent<CapsuleCollider>();
        c->radius = 0.06f;
        c->height = 2.44f;
      }
      // Goal line, goal, penalty area, shooting zone, touch line and by-line.
      Box("GoalLine", {s * 52.6f, 1.22f, 0}, {0.05f, 2.44f, 7.32f}, true);
      Box("Goal", {s * 53.5f, 1.22f, 0}, {1.8f, 2.44f, 7.32f}, true);
      Box("Area", {s * 44.25f, 1, 0}, {16.5f, 2, 40.3f}, true);
      Box("ShootArea", {s * 38, 1, 0}, {29, 2, 50}, true);
      Box("Banda", {0, 1, s * 34.5f}, {105, 2, 1}, true);
      Box("ByLine", {s * 53, 1, 0}, {1, 2, 68}, true);
    }
    for (int i = 0; i < 22; ++i) {
      auto* p = GameObject::Create("Player");
      p->tag = "Player";
      p->transform.SetPosition(Where(i, 0));
      auto* c = p->AddComponent<CapsuleCollider>();
      c->radius = 0.3f;
      c->height = 1.8f;
      c->center = {0, 0.9f, 0};
      p->AddComponent<Rigidbody>()->isKinematic = true;
      players.push_back(p);
    }
    auto* b = GameObject::Create("Ball");
    b->tag = "Ball";
    b->transform.SetPosition({0, 0.11f, 0});
    b->AddComponent<SphereCollider>()->radius = 0.11f;
    ball = b->AddComponent<Rigidbody>();
    ball->mass = 0.43f;
    ball->drag = 0.5f;
    ball->collisionDetection = CollisionDetectionMode::Continuous;
  }

  // Each player runs a loop of his own round his position.
  static Vec3 Where(int i, long long step) {
    float t = float(step) * 0.02f;
    float x = -45 + 90 * float(i % 11) / 10, z = -25 + 50 * float(i / 11);
    float r = 3 + float(i % 4), w = 0.8f + 0.05f * float(i);
    return {x + r * std::cos(w * t), 0, z + r * std::sin(w * t)};
  }

  void Step(PhysicsWorld& world) {
    ++step;
    for (size_t i = 0; i < players.size(); ++i) players[i]->transform.SetPosition(Where(int(i), step));
    // A long shot every two seconds keeps the ball quick (and its sweeps busy).
    if (step % 100 == 1) {
      float a = float(step) * 0.7f;
      ball->SetVelocity({30 * std::cos(a), 6, 30 * std::sin(a)});
    }
    world.FixedStep(0.02f);
  }
};

void BM_MatchPhysicsStep(benchmark::State& state) {
  Engine engine;
  auto& world = engine.GetModule<PhysicsWorld>();
  Match match;
  for (int i = 0; i < 200; ++i) match.Step(world);  // settle in
  long long allocationsBefore = g_allocations.load();
  for (auto _ : state) match.Step(world);
  state.counters["allocs/step"] =
      benchmark::Counter(double(g_allocations.load() - allocationsBefore) / double(state.iterations()));
  auto s = world.stats();
  state.counters["colliders"] = s.colliders;
  state.counters["bodies"] = s.bodies;
  state.counters["triggerPairs"] = s.triggerPairs;
  state.counters["contactPairs"] = s.contactPairs;
}
BENCHMARK(BM_MatchPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

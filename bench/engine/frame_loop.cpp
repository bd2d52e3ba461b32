// One engine frame with 1,000 active components doing a little work each.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// The three callbacks change the same angle, so each object has fixed, update and late work that
// depends on the step before.
struct Spinner : eng::Component {
  float angle = 0;
  void FixedUpdate() override { angle += 0.1f; }
  void Update() override { transform->SetLocalEulerAngles({0, angle += eng::Time::deltaTime, 0}); }
  void LateUpdate() override { angle *= 0.999f; }
};

void BM_FrameWith1000Components(benchmark::State& state) {
  eng::Engine engine;
  for (int i = 0; i < 1000; ++i) eng::GameObject::Create("s")->AddComponent<Spinner>();
  // One untimed frame first, so work that happens only on the components' first frame stays out of
  // the timed loop.
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.counters["components"] = 1000;
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

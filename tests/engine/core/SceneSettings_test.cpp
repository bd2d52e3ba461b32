// Each scene runs with the settings it was added with, on every load, whatever
// the scene before it (or its own builder last time) changed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

struct BuildProbe : Module {
  int builds = 0;
  void SceneWillBuild() override { ++builds; }
};

TEST(SceneSettingsTest, EveryLoadAppliesTheScenesOwnStepsBeforeItsBuilderRuns) {
  Engine engine;
  auto& probe = engine.GetModule<BuildProbe>();
  float stepSeenByBuilder = 0;
  engine.scenes.Add(0, "Menu", [] {
    Time::fixedDeltaTime = 0.05f;  // a builder that changes the step itself does not keep it
  });
  engine.scenes.Add(1, "Match", [&] { stepSeenByBuilder = Time::fixedDeltaTime; }, SceneSettings{0.02f, 1.0f / 3});
  engine.scenes.Add(2, "ShootOut", [&] { stepSeenByBuilder = Time::fixedDeltaTime; }, SceneSettings{0.008f, 0.1f});

  struct Load {
    const char* scene;
    float step, largestFrame;
  };
  const Load loads[] = {{"ShootOut", 0.008f, 0.1f}, {"Match", 0.02f, 1.0f / 3}, {"ShootOut", 0.008f, 0.1f},
                        {"Menu", 0.05f, 1.0f / 3},  {"Match", 0.02f, 1.0f / 3}};
  int n = 0;
  for (const Load& l : loads) {
    SCOPED_TRACE(l.scene);
    ASSERT_TRUE(engine.scenes.LoadScene(l.scene));
    engine.Frame(0.01f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, l.step);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime, l.largestFrame);
    if (std::string(l.scene) != "Menu") EXPECT_FLOAT_EQ(stepSeenByBuilder, l.step);
    EXPECT_EQ(probe.builds, ++n) << "modules hear of every build";
  }
}

}  // namespace

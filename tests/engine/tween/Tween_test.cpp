// Easing curves, paths, and tweens running in the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 64;  // exact in binary, so durations end on a frame

// ---------------------------------------------------------------------------
// Eases
// ---------------------------------------------------------------------------

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = Ease(i);
    SCOPED_TRACE(EaseName(e));
    EXPECT_EQ(Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Evaluate(e, 1), 1.0f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
    // No jump onto the ends: the curve itself arrives there.
    EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 2e-3f);
    // The tolerance leaves room for curves that are steep or offset at an end: 2^(10t - 10) begins
    // at about 0.00098, and 1 - sqrt(1 - t * t) is still 0.0014 short of 1 at t = 1 - 1e-6.
    EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1.0f, 2e-3f);
  }
}

TEST(Ease, KnownValuesHalfWay) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // The In and Out values of one family add up to 1 here, since Out is In mirrored: -0.0876975 and
  // 1.0876975 for Back. InQuint is 0.5^5 = 0.03125, InSine 1 - cos(45 degrees) = 0.2929 and InCirc
  // 1 - sqrt(0.75) = 0.1340.
  const Case cases[] = {
      {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},     {Ease::InQuart, 0.0625f},
      {Ease::InQuint, 0.03125f},   {Ease::InSine, 0.29289322f},  {Ease::OutSine, 0.70710678f},
      {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},    {Ease::InCirc, 0.1339746f},
      {Ease::OutCirc, 0.8660254f}, {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InBounce, 0.234375f},
      {Ease::OutBounce, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
}

// Out is In played backwards, and InOut is In then Out at double speed.
TEST(Ease, OutMirrorsInAndInOutIsBothHalves) {
  for (int family = 0; family < 10; ++family) {
    // Relies on the order of the enum: value 0 stands alone, then each family takes three values
    // in the order In, Out, InOut. Family 0 is 1, 2, 3 and family 9 is 28, 29, 30.
    Ease in = Ease(1 + 3 * family), out = Ease(2 + 3 * family), inOut = Ease(3 + 3 * family);
    SCOPED_TRACE(EaseName(in));
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << t;
      // For a quadratic at t = 0.25 this is In(0.5) / 2 = 0.125, and at 0.75 it is 0.5 + Out(0.5)
      // / 2 = 0.875.
      float expected = t < 0.5f ? Evaluate(in, 2 * t) / 2 : 0.5f + Evaluate(out, 2 * t - 1) / 2;
      // InOutBack overshoots more and InOutElastic swings slower, as is customary.
      if (in != Ease::InBack && in != Ease::InElastic) {
        EXPECT_NEAR(Evaluate(inOut, t), expected, 1e-5f) << t;
      }
      EXPECT_NEAR(Evaluate(inOut, t), 1 - Evaluate(inOut, 1 - t), 1e-5f) << t;
    }
  }
}

// ---------------------------------------------------------------------------
// Paths
// ---------------------------------------------------------------------------

float DistanceToCurve(const Path& path, const Vec3& p) {
  // Searches 4001 evenly spaced samples, so the result can be slightly more than the true distance
  // to the curve.
  float best = 1e9f;
  for (int k = 0; k <= 4000; ++k) best = std::min(best, Distance(path.PointAt(k / 4000.0f), p));
  return best;
}

TEST(Path, PassesThroughEveryPointAndIsWalkedByDistance) {
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 1}, {5, 2, 6}, {5.5f, 2, 6.5f}, {-3, 1, 9}};
  for (Path::Curve curve : {Path::Curve::Centripetal, Path::Curve::Uniform}) {
    SCOPED_TRACE(curve == Path::Curve::Centripetal ? "centripetal" : "uniform");
    Path path(points, curve);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_NEAR(Distance(path.PointAt(1), points.back()), 0, 1e-5f);
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_LT(DistanceToCurve(path, points[i]), 0.01f) << "point " << i;
      EXPECT_NEAR(Distance(path.PointAt(path.FractionAtPoint(i)), points[i]), 0, 1e-4f) << "point " << i;
    }
    // Equal steps in fraction are equal steps along the curve. (The uniform
    // curve loops between the two close points, where chords cut the corner.)
    float lo = 1e9f, hi = 0, sum = 0;
    // Chords cut corners, so their sum falls a little short of the curve; the check below allows
    // 0.2 percent.
    for (int k = 0; k < 200; ++k) {
      float step = Distance(path.PointAt(k / 200.0f), path.PointAt((k + 1) / 200.0f));
      lo = std::min(lo, step);
      hi = std::max(hi, step);
      sum += step;
    }
    if (curve == Path::Curve::Centripetal) {
      EXPECT_LT(hi / lo, 1.1f);
    }
    EXPECT_NEAR(sum, path.Length(), path.Length() * 0.002f);
  }
}

TEST(Path, StraightLineAndDegenerateInputs) {
  Path line({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}});  // a repeated point is merged
  EXPECT_NEAR(line.Length(), 5, 1e-3f);
  EXPECT_NEAR(line.PointAt(0.5f).x, 2.5f, 1e-2f);
  EXPECT_NEAR(glm::dot(line.TangentAt(0.3f), Vec3(1, 0, 0)), 1, 1e-4f);
  // The index still counts the points as given, including the repeated one: 3 is the last of the
  // four and maps to the end of the path.
  EXPECT_NEAR(line.FractionAtPoint(3), 1, 1e-6f);

  // With one point there is no length to walk, so any fraction gives that point; with none, the
  // result is the origin.
  Path single({{2, 3, 4}});
  EXPECT_EQ(single.Length(), 0);
  EXPECT_EQ(single.PointAt(0.7f), Vec3(2, 3, 4));
  EXPECT_EQ(Path().PointAt(0.5f), Vec3(0));
}

// ---------------------------------------------------------------------------
// Tweens in the frame
// ---------------------------------------------------------------------------

class TweenTest : public ::testing::Test {
 protected:
  // Turns seconds into whole frames, 0.25 s being 16 of them. Tests step time only through here or
  // engine.Frame(kDt), so results can be pinned to a frame.
  void Run(float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kDt)); i < n; ++i) engine.Frame(kDt);
  }
  Engine engine;
};

// An empty component, so that a tween can belong to a component instead of directly to its
// GameObject.
struct Holder : Component {};

TEST_F(TweenTest, ValueTweenEasesToItsTargetAndCompletesOnce) {
  auto* owner = GameObject::Create("o")->AddComponent<Holder>();
  float value = -1;
  int completed = 0;
  Tween::Value(owner, 2.0f, 10.0f, 1.0f)
      .SetEase(Ease::InQuad)
      .OnUpdate([&](float v) { value = v; })
      .OnComplete([&] { ++completed; });
  Run(0.5f);
  // InQuad at half time is 0.25, so the value is 2 + 8 * 0.25 = 4; linear motion would give 6.
  EXPECT_NEAR(value, 2 + 8 * 0.25f, 1e-4f);
  Run(0.5f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  Run(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::IsTweening(owner->gameObject));
}

TEST_F(TweenTest, LoopsRestartAndYoYoComesBack) {
  auto* go = GameObject::Create("o");
  std::vector<float> yoyo, restart;
  int yoyoDone = 0;
  Tween::Value(go, 0.0f, 10.0f, 1.0f)
      .SetLoops(2, LoopType::YoYo)
      .OnUpdate([&](float v) { yoyo.push_back(v); })
      .OnComplete([&] { ++yoyoDone; });
  Tween::Value(go, 0.0f, 10.0f, 1.0f).SetLoops(3).OnUpdate([&](float v) { restart.push_back(v); });
  // SetLoops counts single passes: the yo-yo's two are out and back and take 2 s, the restart's
  // three take 3 s. OnComplete waits for the last pass.
  Run(1.0f);
  EXPECT_EQ(yoyo.back(), 10.0f);
  Run(0.5f);
  EXPECT_NEAR(yoyo.back(), 5.0f, 1e-4f);  // on the way back
  EXPECT_NEAR(restart.back(), 5.0f, 1e-4f);  // half-way through the second run
  Run(0.5f);
  EXPECT_EQ(yoyo.back(), 0.0f);  // back where it started, and done
  EXPECT_EQ(yoyoDone, 1);
  Run(1.0f);
  EXPECT_EQ(restart.back(), 10.0f);
  EXPECT_FALSE(Tween::IsTweening(go));

  // An endless yo-yo keeps swinging between the two ends.
  auto* mover = GameObject::Create("m");
  Tween::MoveTo(mover, {0, 0, 4}, 0.5f).SetLoops(-1, LoopType::YoYo);
  // 10.25 s is 20.5 passes of 0.5 s. After 20 passes the mover is back at z = 0, and half of the
  // next one brings it to 2.
  Run(10.25f);
  EXPECT_NEAR(mover->transform.position().z, 2.0f, 1e-3f);
  EXPECT_TRUE(Tween::IsTweening(mover));
}

TEST_F(TweenTest, MovePathGoesThroughItsPointsAndArrivesAtDuration) {
  auto* go = GameObject::Create("runner");
  const std::vector<Vec3> points{{0, 0, 0}, {6, 0, 2}, {8, 0, 8}, {2, 0, 12}};
  bool done = false;
  std::vector<Vec3> trail{go->transform.position()};
  Tween::MovePath(go, points, 2.0f).SetOrientToPath().OnComplete([&] { done = true; });
  Path path(points);
  // The 2 s path takes 128 frames. Comparing with the tangent at frame / 128 works because a tween
  // without SetEase runs linearly and the path is walked by distance.
  for (int frame = 1; frame <= 128; ++frame) {
    engine.Frame(kDt);
    trail.push_back(go->transform.position());
    EXPECT_EQ(done, frame == 128) << "frame " << frame;
    // Facing the way it travels.
    float along = float(frame) / 128;
    if (along < 0.95f) {
      EXPECT_GT(glm::dot(go->transform.forward(), path.TangentAt(along)), 0.95f) << frame;
    }
  }
  EXPECT_NEAR(Distance(trail.back(), points.back()), 0, 1e-4f);
  // Positions are one step apart along the path, so a point of the path is at most half a step
  // from the nearest one.
  float step = path.Length() / 128;
  for (const Vec3& p : points) {  // (the first one is where it stood)
    float nearest = 1e9f;
    for (const Vec3& q : trail) nearest = std::min(nearest, Distance(p, q));
    EXPECT_LE(nearest, step / 2 + 1e-3f);
  }
}

TEST_F(TweenTest, TransformTweensReachTheirTargets) {
  auto* parent = GameObject::Create("parent");
  parent->transform.SetPosition({10, 0, 0});
  auto* go = GameObject::Create("child", &parent->transform);
  Tween::MoveLocalTo(go, {0, 2, 0}, 0.5f);
  Tween::ScaleTo(go, {2, 2, 2}, 0.5f);
  auto* spinner = GameObject::Create("spinner");
  std::vector<Vec3> angles;
  Tween::RotateTo(spinner, {0, 270, 0}, 1.0f).OnUpdate([&](Vec3 e) { angles.push_back(e); });
  Run(0.5f);
  EXPECT_NEAR(Distance(go->transform.localPosition(), {0, 2, 0}), 0, 1e-5f);
  // The local target (0, 2, 0) under a parent at x = 10 gives world (10, 2, 0).
  EXPECT_NEAR(Distance(go->transform.position(), {10, 2, 0}), 0, 1e-5f);
  EXPECT_EQ(go->transform.localScale(), Vec3(2, 2, 2));
  EXPECT_NEAR(angles.back().y, 315, 0.1f);  // the short way: through -45, not +135
  Run(0.5f);
  EXPECT_NEAR(spinner->transform.eulerAngles().y, 270, 0.1f);

  // MoveTo aims in world space, so the child must end at the world origin in spite of its parent's
  // offset.
  Tween::MoveTo(go, {0, 0, 0}, 0.25f);
  Run(0.25f);
  EXPECT_NEAR(Distance(go->transform.position(), {0, 0, 0}), 0, 1e-5f);
}

TEST_F(TweenTest, DelayAndStoppedTimeHoldATweenStill) {
  auto* go = GameObject::Create("o");
  int updates = 0;
  Tween::MoveTo(go, {0, 0, 8}, 1.0f).SetDelay(0.5f).OnUpdate([&](float) { ++updates; });
  Run(0.25f);
  go->transform.SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  // With the 16 frames before, this makes 31 of the 32 frames of delay, so no update may have come
  // yet.
  Run(0.25f - kDt);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(go->transform.position(), Vec3(4, 0, 0));
  // One frame ends the delay and 32 more make half the tween, so the object is midway between (4,
  // 0, 0) and (0, 0, 8).
  Run(0.5f + kDt);
  EXPECT_NEAR(Distance(go->transform.position(), {2, 0, 4}), 0, 1e-4f);

  // Time stopped: game-time tweens wait, a real-time one carries on.
  auto* clock = GameObject::Create("clock");
  float real = 0;
  Tween::Value(clock, 0.0f, 1.0f, 1.0f).SetIgnoreTimeScale().OnUpdate([&](float v) { real = v; });
  // Frames go on while game time stands still, so only the tween that ignores the time scale gains
  // its 0.5 s.
  Time::timeScale = 0;
  Vec3 held = go->transform.position();
  Run(0.5f);
  EXPECT_EQ(go->transform.position(), held);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  Time::timeScale = 1;
  Run(0.5f);
  EXPECT_NEAR(Distance(go->transform.position(), {0, 0, 8}), 0, 1e-4f);
}

TEST_F(TweenTest, StopEndsAnObjectsTweensAndCanComplete) {
  auto* go = GameObject::Create("o");
  auto* comp = go->AddComponent<Holder>();
  auto* other = GameObject::Create("other");
  float value = 0;
  int completed = 0;
  Tween::MoveTo(go, {0, 0, 10}, 1.0f);
  Tween::Value(comp, 0.0f, 1.0f, 1.0f).OnUpdate([&](float v) { value = v; });  // owned through a component
  Tween::MoveTo(other, {5, 0, 0}, 1.0f);
  Run(0.5f);
  ASSERT_TRUE(Tween::IsTweening(go));
  // Stopping by GameObject also ends tweens owned by its components, which is why the value
  // freezes at 0.5 along with the position at z = 5.
  Tween::Stop(go);
  EXPECT_FALSE(Tween::IsTweening(go));
  EXPECT_TRUE(Tween::IsTweening(other));
  Run(0.5f);
  EXPECT_NEAR(go->transform.position().z, 5, 1e-4f);  // left where it was
  EXPECT_NEAR(value, 0.5f, 1e-4f);

  // Completing jumps to the end and reports it, even from inside a delay.
  Tween::MoveTo(go, {1, 1, 1}, 1.0f).SetDelay(3).OnComplete([&] { ++completed; });
  Tween::Stop(go, true);
  EXPECT_EQ(go->transform.position(), Vec3(1, 1, 1));
  EXPECT_EQ(completed, 1);

  Tween handle = Tween::MoveTo(go, {2, 2, 2}, 1.0f);
  EXPECT_TRUE(handle.IsActive());
  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  // The handle outlives its tween, so setters on it have to be accepted and do nothing.
  handle.SetEase(Ease::OutBack).SetDelay(1);  // harmless on a finished tween

  Tween::StopAll();
  EXPECT_FALSE(Tween::IsTweening(other));
  EXPECT_EQ(engine.GetModule<Tweens>().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyedOwnerStopsItsTweensSilently) {
  auto* go = GameObject::Create("doomed");
  auto* comp = go->AddComponent<Holder>();
  auto* keeper = GameObject::Create("keeper");
  auto* keeperComp = keeper->AddComponent<Holder>();
  int calls = 0;
  Tween::MoveTo(go, {0, 0, 10}, 1.0f).OnUpdate([&](float) { ++calls; }).OnComplete([&] { ++calls; });
  Tween::Value(comp, 0.0f, 1.0f, 1.0f).OnUpdate([&](float) { ++calls; });
  Tween::MovePath(go, {{0, 0, 0}, {1, 0, 0}, {2, 0, 3}}, 1.0f).SetLookAhead(0.1f).OnUpdate([&](float) { ++calls; });
  // A component destroyed on a living object ends only the tweens it owns.
  float keeperValue = 0;
  Tween::Value(keeperComp, 0.0f, 1.0f, 1.0f).OnUpdate([&](float v) { keeperValue = v; });
  Tween::MoveTo(keeper, {3, 0, 0}, 1.0f);
  Run(0.25f);
  ASSERT_GT(calls, 0);

  GameObject::Destroy(go);
  GameObject::Destroy(keeperComp);
  EXPECT_FALSE(Tween::IsTweening(go));  // pending destruction already counts
  // Counting starts again here, so that a callback after the destruction shows up as non-zero.
  calls = 0;
  Run(1.0f);  // the object is freed at the end of the first of these frames
  EXPECT_EQ(calls, 0);
  // Frozen at the 0.25 reached before its component went, while the keeper's own move runs on to x
  // = 3.
  EXPECT_NEAR(keeperValue, 0.25f, 1e-4f);
  EXPECT_NEAR(keeper->transform.position().x, 3, 1e-4f);
  EXPECT_EQ(engine.GetModule<Tweens>().activeCount(), 0u);
}

TEST_F(TweenTest, CompletionCanChainTheNextTween) {
  auto* go = GameObject::Create("o");
  int legs = 0;
  Tween::MoveTo(go, {0, 0, 1}, 0.25f).OnComplete([&] {
    ++legs;
    // Started from inside the callback, while the finished tween is still being reported, so
    // adding a tween there must not disturb the update.
    Tween::MoveTo(go, {0, 0, 0}, 0.25f).OnComplete([&] { ++legs; });
  });
  Run(0.25f);
  EXPECT_EQ(legs, 1);
  EXPECT_TRUE(Tween::IsTweening(go));
  Run(0.25f + kDt);  // the second leg begins moving one frame later
  EXPECT_EQ(legs, 2);
  EXPECT_NEAR(go->transform.position().z, 0, 1e-5f);
}

TEST_F(TweenTest, BadArgumentsAreRefusedWithoutHarm) {
  // Null target, empty path and NaN target each give back an inactive handle instead of starting a
  // tween.
  EXPECT_FALSE(Tween::MoveTo(nullptr, {1, 0, 0}, 1).IsActive());
  auto* go = GameObject::Create("o");
  EXPECT_FALSE(Tween::MovePath(go, {}, 1).IsActive());
  EXPECT_FALSE(Tween::MoveTo(go, {NAN, 0, 0}, 1).IsActive());
  // A bad duration becomes 0: the tween lands at once; an endless one plays once.
  Tween::MoveTo(go, {1, 0, 0}, -3).SetLoops(-1);
  // One frame must be enough. An endless loop with no length would otherwise never finish.
  engine.Frame(kDt);
  EXPECT_EQ(go->transform.position(), Vec3(1, 0, 0));
  EXPECT_FALSE(Tween::IsTweening(go));
}

}  // namespace

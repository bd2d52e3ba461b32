/*
 * Gives each test a fresh Engine and steps its PhysicsWorld directly, so a test knows exactly how
 * many steps have run. The Make helpers build an object with one collider, and MakeBall alone adds
 * a Rigidbody: boxes and capsules have none until a test adds it. Recorder turns callbacks into
 * strings, so a test can compare a whole sequence at once.
 */
#pragma once
// A small stage for physics tests: an engine, helpers that make the usual
// shapes, and a component that writes down every physics callback it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using namespace eng;

constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.11f;

// Every physics callback this object's components receive, as "Kind:otherName".
struct Recorder : Component {
  std::vector<std::string> calls;
  // Overwritten by Enter, Stay and Exit alike, so read it before stepping further.
  Collision lastCollision;
  void OnTriggerEnter(Collider* o) override { calls.push_back("TriggerEnter:" + o->gameObject->name); }
  void OnTriggerExit(Collider* o) override { calls.push_back("TriggerExit:" + o->gameObject->name); }
  void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
  void Note(const std::string& kind, const Collision& c) {
    calls.push_back(kind + ":" + c.gameObject->name);
    lastCollision = c;
  }
  // Matches the whole string, both the kind and the other object's name.
  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  PhysicsWorld& world = engine.GetModule<PhysicsWorld>();

  void Step(int n = 1) {
    // Objects passed to GameObject::Destroy are still present after these steps. They go when
    // engine.Frame ends a frame.
    for (int i = 0; i < n; ++i) world.FixedStep(kStep);
  }

  GameObject* MakeBall(const Vec3& p, bool continuous = true) {
    auto* go = GameObject::Create("Ball");
    go->tag = "Ball";
    go->transform.SetPosition(p);
    go->AddComponent<SphereCollider>()->radius = kBallRadius;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = 0.43f;
    // On by default because a fast ball covers several times its radius in one step.
    if (continuous) rb->collisionDetection = CollisionDetectionMode::Continuous;
    return go;
  }

  GameObject* MakeBox(const std::string& name, const Vec3& center, const Vec3& size, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform.SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    // Full edge lengths, not half: a ground centred at y = -0.5 with height 1 has its top at 0.
    box->size = size;
    box->isTrigger = trigger;
    return go;
  }

  GameObject* MakeCapsule(const std::string& name, const Vec3& p, float radius, float height, int direction = 1) {
    auto* go = GameObject::Create(name);
    go->transform.SetPosition(p);
    auto* cap = go->AddComponent<CapsuleCollider>();
    cap->radius = radius;
    cap->height = height;
    // The default of 1 stands the capsule along y, and 0 lays it along x.
    cap->direction = direction;
    return go;
  }
};

}  // namespace physics_test

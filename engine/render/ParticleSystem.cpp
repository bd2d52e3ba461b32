/*
 * Moves particles on the CPU: Update turns elapsed time into whole particles for Emit, then
 * integrates, ages and removes them. The renderer reads the survivors through particles, ColorAt
 * and SizeAt while the component is enabled.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace eng {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}
void ParticleSystem::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void ParticleSystem::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

void ParticleSystem::Play() {
  // Play during emission changes nothing; a stopped or finished system starts a fresh cycle.
  if (!playing_ || !isEmitting()) {
    elapsed_ = 0;
    emitCarry_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Vec3 origin = transform->position();
  Vec3 axis = Normalized(transform->rotation() * direction);
  if (SqrMagnitude(axis) < 0.5f) axis = vec3::up;
  // Two directions across the axis, to tilt within the cone.
  Vec3 side = std::abs(axis.y) < 0.9f ? Normalized(glm::cross(axis, vec3::up)) : vec3::right;
  Vec3 side2 = glm::cross(axis, side);
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    float tilt = Random::Range(0.0f, std::max(0.0f, spreadAngle)) * kDeg2Rad;
    float turn = Random::Range(0.0f, 6.2831853f);
    Vec3 dir = axis * std::cos(tilt) + (side * std::cos(turn) + side2 * std::sin(turn)) * std::sin(tilt);
    float speed = Random::Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
    // The floor on life keeps the renderer's age / life from dividing by zero.
    particles_.push_back({origin, dir * speed, 0.0f, std::max(lifetime, 1e-3f)});
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime;
  if (isEmitting()) {
    // The fraction carries over: rate 10 at 0.016 s adds 0.16, so the seventh update emits one and
    // keeps 0.12.
    emitCarry_ += std::max(0.0f, rateOverTime) * dt;
    int n = int(emitCarry_);
    emitCarry_ -= float(n);
    if (n > 0) Emit(n);
  }
  elapsed_ += dt;
  if (looping && duration > 0 && elapsed_ >= duration) elapsed_ = std::fmod(elapsed_, duration);
  // A one-shot system counts as playing until its last particle is gone.
  if (!looping && playing_ && elapsed_ >= duration && particles_.empty()) playing_ = false;
  Vec3 g(0, -9.81f * gravityModifier, 0);
  for (auto& p : particles_) {
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

Color ParticleSystem::ColorAt(float t) const {
  if (colorOverLife.empty()) return Color::White();
  if (colorOverLife.size() == 1) return colorOverLife[0];
  float f = Clamp01(t) * float(colorOverLife.size() - 1);
  // The cap keeps i + 1 valid at t = 1: three colours give f = 2, i = 1, k = 1, the last colour.
  size_t i = std::min(size_t(f), colorOverLife.size() - 2);
  float k = f - float(i);
  const Color &a = colorOverLife[i], &b = colorOverLife[i + 1];
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace eng

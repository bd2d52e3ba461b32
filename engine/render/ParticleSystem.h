#pragma once
// Simple particles: camera-facing soft discs (or the material's texture)
// emitted from the object's position into a cone around its local
// `direction`, pulled by gravity, coloured along colorOverLife, gone after
// `lifetime`. Simulated in Update with the game frame time (so they freeze
// while time is stopped) and eng::Random; drawn in one call per system,
// alpha blended after the opaque pass. Particles live in world space.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;          // seconds of emission per cycle
  float lifetime = 1.5f;       // seconds each particle lives
  float startSpeedMin = 2, startSpeedMax = 4;
  float spreadAngle = 25;      // half-angle of the emission cone, degrees
  Vec3 direction{0, 1, 0};     // cone axis, object space
  float gravityModifier = 0;   // multiples of 9.81 m/s² downwards
  float startSize = 0.2f, endSize = 0.2f;
  // Colours spread evenly over a particle's life (one entry: constant).
  std::vector<Color> colorOverLife{Color::White(), Color(1, 1, 1, 0)};
  float rateOverTime = 10;     // particles per second while playing
  int maxParticles = 1000;
  std::shared_ptr<Material> material;  // optional: texture x colour

  void Play();
  void Stop(bool clear = false);  // stops emitting; live particles finish unless `clear`
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (looping || elapsed_ < duration); }
  int particleCount() const { return int(particles_.size()); }

  struct Particle {
    Vec3 position, velocity;
    float age, life;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorAt(float t) const;  // t: 0 at birth, 1 at death
  float SizeAt(float t) const { return startSize + (endSize - startSize) * Clamp01(t); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  float emitCarry_ = 0;
};

}  // namespace eng

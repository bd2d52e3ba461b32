#include "engine/core/Math.h"

namespace eng {

Vec3 EulerAngles(const Quat& q) {
  // Inverse of Euler(): q = qy * qx * qz. Read the rotated basis.
  Mat4 m = glm::mat4_cast(q);
  Vec3 f(m[2]);  // rotated forward
  Vec3 u(m[1]);  // rotated up
  Vec3 r(m[0]);  // rotated right
  float x = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
  float y, z;
  if (std::abs(f.y) < 0.9999f) {
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: fold roll into yaw.
    y = std::atan2(-r.z, r.x);
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    if (deg >= 359.9999f) deg = 0;
    return deg;
  };
  return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Normalized(forward);
  if (SqrMagnitude(f) < kEpsilon) return Identity();
  Vec3 r = glm::cross(up, f);
  if (SqrMagnitude(r) < kEpsilon) {
    // Forward parallel to up: pick any right axis.
    r = glm::cross(std::abs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
  float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float m = glm::length(d);
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  float den = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (den < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float a = AngleBetween(from, to);
  // A positive turn about +y takes +z to +x, and cross(+z, +x) is +y.
  float s = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
  return a * s;
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace eng

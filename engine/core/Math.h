/*
 * Supplies inline vector, blending and wrapping helpers over glm types, and declares the longer
 * rotation and angle functions. Angles stay in degrees until the glm calls, where they become
 * radians. Several helpers build on others: the scalar blends limit their factor through Clamp01,
 * and PingPong folds the result of Repeat.
 */
#pragma once
// Maths vocabulary for the whole game: glm vectors and quaternions plus the
// small helpers gameplay code reaches for (move towards, angles, look rotation).
// World frame: x right, y up, z forward (left-handed); angles in degrees.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <algorithm>
#include <cmath>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;
// Compared with plain lengths in Normalized but with squared lengths in Project, where it
// corresponds to a length of about 0.003.
constexpr float kEpsilon = 1e-5f;

namespace vec3 {
constexpr Vec3 zero{0, 0, 0};
constexpr Vec3 one{1, 1, 1};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 down{0, -1, 0};
constexpr Vec3 forward{0, 0, 1};
constexpr Vec3 back{0, 0, -1};
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 left{-1, 0, 0};
}  // namespace vec3

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Euler angles in degrees, applied z, then x, then y.
inline Quat Euler(float x, float y, float z) {
  Quat qx = glm::angleAxis(x * kDeg2Rad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(y * kDeg2Rad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(z * kDeg2Rad, Vec3(0, 0, 1));
  // The rightmost factor acts on a vector first; EulerAngles depends on this order.
  return qy * qx * qz;
}
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
Vec3 EulerAngles(const Quat& q);  // degrees in 0..360, inverse of Euler()

// The axis may have any length except zero, since it is normalised here.
inline Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

// Rotation whose forward (z) axis looks along `forward` with `up` as close to y as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = vec3::up);
// Slerps by maxDegrees / angle, capped at 1: for rotations 90 degrees apart, a maximum of 30 goes
// a third of the way.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Uses the absolute dot product, so q and -q, which are the same rotation, are 0 apart.
float Angle(const Quat& a, const Quat& b);  // degrees

inline float Magnitude(const Vec3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
// Vectors too short to have a reliable direction give zero, which LookRotation tests for.
inline Vec3 Normalized(const Vec3& v) {
  float m = glm::length(v);
  return m > kEpsilon ? v / m : Vec3(0);
}
// Scales down only: (3, 4, 0) with max 2 becomes (1.2, 1.6, 0).
inline Vec3 ClampMagnitude(const Vec3& v, float max) {
  float m = glm::length(v);
  return m > max && m > 0 ? v * (max / m) : v;
}
// Returns the target itself once it is within maxDelta, so repeated steps never overshoot.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float AngleBetween(const Vec3& a, const Vec3& b);                          // 0..180 degrees
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);   // -180..180
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Dividing by dot(n, n) means n need not be unit length: (3, 4, 0) on (2, 0, 0) gives (3, 0, 0).
inline Vec3 Project(const Vec3& v, const Vec3& n) {
  float d = glm::dot(n, n);
  return d < kEpsilon ? Vec3(0) : n * (glm::dot(v, n) / d);
}
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) { return v - Project(v, n); }
inline Vec3 Flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerpf(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowardsf(float c, float t, float d) {
  return std::abs(t - c) <= d ? t : c + (t > c ? d : -d);
}
// From 350 to 10 the raw -340 wraps to 20; results above 180 have 360 subtracted.
float DeltaAngle(float current, float target);  // shortest signed difference, degrees
float LerpAngle(float a, float b, float t);
// Floor makes negative input wrap upwards, so -30 with length 360 gives 330. The clamp catches
// rounding at the ends; length must be positive.
inline float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises, then falls back: t = 5 with length 3 gives 1.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends; t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
inline bool IsFinite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  Vec4 v4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace eng

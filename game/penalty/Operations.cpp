/*
 * Holds the shoot-out's small helpers: area names, curve sampling, and the binders that turn a
 * call's text arguments into typed values. Each typed binder wraps its function in a lambda that
 * parses first and calls the function only when every argument is good.
 */
#include "game/penalty/Operations.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/penalty/PenaltyTypes.h"

namespace game {

const char* AreaName(Area a) {
  switch (a) {
    case Area::Top: return "Top";
    case Area::Left: return "Left";
    case Area::Right: return "Right";
    case Area::Normal: return "Normal";
    case Area::CornerLeft: return "CornerLeft";
    case Area::CornerRight: return "CornerRight";
    case Area::None: break;
  }
  return "None";
}

// Linear between keys and flat beyond both ends; the keys must be in ascending x. With keys (0, 0)
// and (2, 4), x = 0.5 gives 0 + 4 * 0.5 / 2 = 1, and x = 3 gives 4.
float Curve::Evaluate(float x) const {
  if (keys.empty()) return 0;
  if (x <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (x <= keys[i].first) {
      auto [x0, y0] = keys[i - 1];
      auto [x1, y1] = keys[i];
      return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
    }
  return keys.back().second;
}

}  // namespace game

namespace game::ops {

using eng::bindings::Args;

bool ParseInt(const Args& a, size_t i, const std::string& op, int& out) {
  if (i >= a.size()) {
    eng::log::Warn("{}: missing whole-number argument {}", op, i + 1);
    return false;
  }
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(a[i].c_str(), &end, 10);
  // The whole word must be used up: "12a" stops at 'a' and fails. An empty word also ends at the
  // terminator, so it needs its own test. The range limit makes the cast to int lossless.
  if (a[i].empty() || *end != '\0' || errno != 0 || v < -1000000 || v > 1000000) {
    eng::log::Warn("{}: '{}' is not a whole number", op, a[i]);
    return false;
  }
  out = int(v);
  return true;
}

bool ParseFloat(const Args& a, size_t i, const std::string& op, float& out) {
  if (i >= a.size()) {
    eng::log::Warn("{}: missing number argument {}", op, i + 1);
    return false;
  }
  char* end = nullptr;
  float v = std::strtof(a[i].c_str(), &end);
  // strtof accepts "inf" and "nan" and returns infinity on overflow; the finite test keeps all of
  // these from reaching an operation.
  if (a[i].empty() || *end != '\0' || !std::isfinite(v)) {
    eng::log::Warn("{}: '{}' is not a number", op, a[i]);
    return false;
  }
  out = v;
  return true;
}

bool ParseBool(const Args& a, size_t i, const std::string& op, bool& out) {
  if (i >= a.size()) {
    eng::log::Warn("{}: missing true/false argument {}", op, i + 1);
    return false;
  }
  const std::string& s = a[i];
  if (s == "true" || s == "True" || s == "1") out = true;
  else if (s == "false" || s == "False" || s == "0") out = false;
  else {
    eng::log::Warn("{}: '{}' is not true or false", op, s);
    return false;
  }
  return true;
}

void Bind(const std::string& name, std::function<void()> fn, const eng::Component* owner) {
  eng::bindings::Bind(name, std::move(fn), owner);
}

void BindInt(const std::string& name, std::function<void(int)> fn, const eng::Component* owner) {
  // The name and function are captured by copy because the lambda outlives this call.
  eng::bindings::Bind(name, [name, fn](const Args& a) {
    int v;
    if (ParseInt(a, 0, name, v)) fn(v);
  }, owner);
}

void BindFloat(const std::string& name, std::function<void(float)> fn, const eng::Component* owner) {
  eng::bindings::Bind(name, [name, fn](const Args& a) {
    float v;
    if (ParseFloat(a, 0, name, v)) fn(v);
  }, owner);
}

void BindBool(const std::string& name, std::function<void(bool)> fn, const eng::Component* owner) {
  eng::bindings::Bind(name, [name, fn](const Args& a) {
    bool v;
    if (ParseBool(a, 0, name, v)) fn(v);
  }, owner);
}

void BindIntInt(const std::string& name, std::function<void(int, int)> fn, const eng::Component* owner) {
  eng::bindings::Bind(name, [name, fn](const Args& a) {
    int x, y;
    // Arguments are read left to right, and a bad first one stops the second from being parsed, so
    // one line is logged.
    if (ParseInt(a, 0, name, x) && ParseInt(a, 1, name, y)) fn(x, y);
  }, owner);
}

void BindFloatFloat(const std::string& name, std::function<void(float, float)> fn, const eng::Component* owner) {
  eng::bindings::Bind(name, [name, fn](const Args& a) {
    float x, y;
    if (ParseFloat(a, 0, name, x) && ParseFloat(a, 1, name, y)) fn(x, y);
  }, owner);
}

}  // namespace game::ops

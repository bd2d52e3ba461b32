#pragma once
// Binding the shoot-out's operations by name ("PaneltyGamePlay.PauseGame"),
// so scene buttons and scripts' `call` reach them. Typed arguments are read
// from the call's words; a missing or malformed one is logged and the
// operation does nothing.
#include <functional>
#include <string>

#include "engine/core/Bindings.h"

namespace eng {
class Component;
}

namespace game::ops {

void Bind(const std::string& name, std::function<void()> fn, const eng::Component* owner);
void BindInt(const std::string& name, std::function<void(int)> fn, const eng::Component* owner);
void BindFloat(const std::string& name, std::function<void(float)> fn, const eng::Component* owner);
void BindBool(const std::string& name, std::function<void(bool)> fn, const eng::Component* owner);
void BindIntInt(const std::string& name, std::function<void(int, int)> fn, const eng::Component* owner);
void BindFloatFloat(const std::string& name, std::function<void(float, float)> fn, const eng::Component* owner);

// Parsers used by the binders; false (and a log line naming the operation) on bad input.
bool ParseInt(const eng::bindings::Args& a, size_t i, const std::string& op, int& out);
bool ParseFloat(const eng::bindings::Args& a, size_t i, const std::string& op, float& out);
bool ParseBool(const eng::bindings::Args& a, size_t i, const std::string& op, bool& out);

}  // namespace game::ops

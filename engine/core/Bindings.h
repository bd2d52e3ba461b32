#pragma once
// Operations by name ("PauseScript.OnResume"). Scene buttons are wired to these
// names, and the automation runner's `call` runs them exactly as a click would.
// An operation bound with an owner disappears when the owner is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;

namespace bindings {

using Args = std::vector<std::string>;
using Handler = std::function<void(const Args&)>;

void Bind(const std::string& name, Handler fn, const Component* owner = nullptr);
void Bind(const std::string& name, std::function<void()> fn, const Component* owner = nullptr);
void Unbind(const std::string& name);
bool Has(const std::string& name);
// Runs the newest live binding of `name`; false (and a log line) when there is none.
bool Call(const std::string& name, const Args& args = {});
std::vector<std::string> Names();
void Clear();

}  // namespace bindings
}  // namespace eng

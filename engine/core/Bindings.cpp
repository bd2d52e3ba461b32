/*
 * Keeps one table from operation names to lists of handlers, oldest first. Bind appends, Call runs
 * the last entry that is still live, and an owned entry goes dead with its owner's life token.
 * Lookups skip dead entries, and the next Bind of the same name drops them.
 */
#include "engine/core/Bindings.h"

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace eng::bindings {
namespace {
// `owned` is needed because a `life` that was never set looks the same as an expired one: without
// the flag, bindings with no owner would count as dead.
struct Entry {
  Handler fn;
  bool owned = false;
  std::weak_ptr<LifeToken> life;
};
std::map<std::string, std::vector<Entry>>& Table() {
  static std::map<std::string, std::vector<Entry>> t;
  return t;
}
bool Live(const Entry& e) {
  if (!e.owned) return true;
  auto l = e.life.lock();
  return l && l->alive;
}
}  // namespace

void Bind(const std::string& name, Handler fn, const Component* owner) {
  // Earlier bindings stay underneath: when the newest owner dies, Call falls back to the one
  // before it.
  auto& v = Table()[name];
  std::erase_if(v, [](const Entry& e) { return !Live(e); });
  Entry e{std::move(fn), owner != nullptr, owner ? owner->Life() : std::weak_ptr<LifeToken>()};
  v.push_back(std::move(e));
}

void Bind(const std::string& name, std::function<void()> fn, const Component* owner) {
  Bind(name, Handler([f = std::move(fn)](const Args&) { f(); }), owner);
}

void Unbind(const std::string& name) { Table().erase(name); }

bool Has(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  for (auto& e : it->second)
    if (Live(e)) return true;
  return false;
}

bool Call(const std::string& name, const Args& args) {
  auto it = Table().find(name);
  if (it != Table().end()) {
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e)
      if (Live(*e)) {
        Handler fn = e->fn;  // the handler may rebind
        fn(args);
        return true;
      }
  }
  log::Error("no operation bound as '{}'", name);
  return false;
}

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [n, v] : Table())
    for (auto& e : v)
      if (Live(e)) {
        out.push_back(n);
        break;
      }
  return out;
}

void Clear() { Table().clear(); }

}  // namespace eng::bindings

#pragma once
// Automation scripts: one command per line, `#` starts a comment (quote a word
// to keep a `#` in it). The whole script is read and checked before anything
// runs, so a typo on the last line never wastes a long run.
//
// Words are split on spaces; a word starting with `"` is a JSON string and may
// hold spaces. `click`, `screenshot` and the value of `pref set ... string`
// take the rest of the line. Values of `expect` and `until` are JSON.
// The commands and what they do are listed in Runner.h.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {
class SceneManager;
}

namespace eng::automation {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Contains };

// `<pointer> <op> <value>`: a test on the state JSON.
struct Condition {
  std::string pointer;    // RFC 6901, checked when parsed
  Op op = Op::Eq;
  std::string opText;     // as written, for messages
  nlohmann::json value;
  std::string valueText;  // as written, for messages
};

struct Command {
  int line = 0;
  std::string name;               // "frames", "click", ...
  std::vector<std::string> args;  // the words after the name, quotes decoded
  // Filled according to the command:
  double numbers[5] = {};  // coordinates, seconds, axis value
  long long count = 0;     // frames; scene index (-1 when given by name)
  Condition condition;     // expect, until
  double limit = 600;      // until: seconds of unscaled time
  std::string target;      // scene name, object path, key/button/axis name, pref key, file, operation
  std::string mode;        // touch: down/move/up; pref: set/delete/deleteall; pref type; autoplay: on/off
  std::string value;       // pref set: the value as text
  std::string prefType;    // pref set: int, float or string
};

struct Script {
  std::vector<Command> commands;
};

struct ScriptError {
  int line = 0;  // 0 when the error is not on a line (the file could not be read)
  std::string message;
};

// Parses and checks every line; false with `error` at the first bad one.
bool ParseScript(const std::string& text, Script& out, ScriptError& error);
// Checks what needs the game installed: every scene named or numbered exists.
bool CheckScenes(const Script& script, const SceneManager& scenes, ScriptError& error);
// Reads a script file, or standard input for "-".
bool ReadScript(const std::string& path, std::string& text, std::string& error);

// A scene given by build index or name; -1 when there is none.
int ResolveScene(const SceneManager& scenes, const std::string& indexOrName);
// The key's name as Input knows it ("escape" -> "Escape", "q" -> "Q"); "" when SDL has no such key.
std::string CanonicalKeyName(const std::string& name);

}  // namespace eng::automation

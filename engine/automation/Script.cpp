/*
 * Turns script text into commands that are fully checked before a frame runs. ParseScript takes
 * the text line by line: Split cuts a line into words, and ParseLine checks them and fills a
 * Command. The helpers report a problem by throwing Bad, which ParseScript catches and joins to
 * the line number, stopping at the first error. Next to the decoded words goes the line's body as
 * written, because object paths and JSON values may contain spaces. Scene names are checked apart,
 * by CheckScenes, once the scenes are registered.
 */
#include "engine/automation/Script.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/SceneManager.h"

namespace eng::automation {
namespace {

using nlohmann::json;

// In `pref set k string "a b"` the last word has the text a b, without quotes, and begins at 18,
// where its opening quote stands. The body is a prefix of the line, so the same offset works in
// both.
struct Word {
  std::string text;  // decoded
  size_t begin = 0;  // where it starts in the line
};

// Thrown by the checks below and turned into a ScriptError for the line.
struct Bad {
  // Holds no line number, as the helpers don't know it; ParseScript adds it.
  std::string message;
};

// Splits a line into words and cuts it at a `#` outside quotes. One pass over
// the line: a line of a million words is refused as fast as it is read.
std::vector<Word> Split(const std::string& line, std::string& body) {
  // `click Menu/Play # go` gives two words and the body `click Menu/Play`. A blank or comment line
  // gives no words and an empty body.
  std::vector<Word> words;
  size_t i = 0, n = line.size(), end = 0;
  body.clear();
  while (i < n) {
    while (i < n && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= n || line[i] == '#') break;
    size_t start = i;
    if (line[i] == '"') {
      // Looks for the closing quote. A backslash skips the character after it, so \" doesn't end
      // the word, and a backslash at the very end of the line moves j past n and counts as
      // unterminated.
      size_t j = i + 1;
      while (j < n && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
      if (j >= n) throw Bad{"unterminated quoted word"};
      std::string raw = line.substr(i, j + 1 - i);
      // The word is decoded as a JSON string, so JSON's escapes apply. With exceptions turned off,
      // a bad one comes back as a discarded value.
      json s = json::parse(raw, nullptr, false);
      if (s.is_discarded() || !s.is_string()) throw Bad{"bad quoted word " + raw};
      words.push_back({s.get<std::string>(), start});
      i = j + 1;
    } else {
      while (i < n && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#' && line[i] != '"') ++i;
      // A plain word also ends at a quote or a `#`, with no space needed: `a#b` is the word a and
      // a comment. A name containing `#` therefore has to be quoted.
      words.push_back({line.substr(start, i - start), start});
    }
    // Moves only after a complete word, which keeps trailing blanks and the comment out of the
    // body.
    end = i;
  }
  body = line.substr(0, end);
  return words;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? "" : s.substr(b, e + 1 - b);
}

// The whole word must be used up, so `5s` is refused. from_chars also accepts inf and nan, hence
// the isfinite test.
double Number(const std::string& s, const char* what) {
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
    throw Bad{std::string(what) + " must be a number, not '" + s + "'"};
  return v;
}

// Beyond these a number cannot mean anything on the screen or the clock, and
// converting it to a frame count or a pixel would overflow.
constexpr double kMaxSeconds = 1e9;
constexpr double kMaxPixels = 1e6;

// The upper limit keeps frame counts within a long long: 1e9 s at 60 fps is 6e10 frames.
double Seconds(const std::string& s) {
  double v = Number(s, "seconds");
  if (v < 0) throw Bad{"seconds must not be negative, not '" + s + "'"};
  if (v > kMaxSeconds) throw Bad{"seconds out of range (at most 1e9), not '" + s + "'"};
  return v;
}

// Negative and off-screen positions are allowed, as a touch may start or end outside the screen.
double Pixels(const std::string& s, const char* what) {
  double v = Number(s, what);
  if (std::fabs(v) > kMaxPixels) throw Bad{std::string(what) + " out of range (within -1e6..1e6), not '" + s + "'"};
  return v;
}

// `3.5` fails because parsing stops at the dot, and a number too large for a long long fails with
// the same message.
long long Integer(const std::string& s, const char* what) {
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw Bad{std::string(what) + " must be a whole number, not '" + s + "'"};
  return v;
}

// Doesn't throw, because it only tells a scene index from a scene name. Digits too many for a long
// long count as a name.
bool IsInteger(const std::string& s) {
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Both limits are inclusive and leave out the command word. The list must hold at least that word,
// or the subtraction would wrap around.
void Count(const std::vector<Word>& w, size_t lo, size_t hi, const char* usage) {
  size_t n = w.size() - 1;
  if (n < lo || n > hi) throw Bad{std::string("usage: ") + usage};
}

// The rest of the line after word `k`, as written (quotes kept).
std::string RestFrom(const std::vector<Word>& w, size_t k, const std::string& body) {
  return k < w.size() ? Trim(body.substr(w[k].begin)) : "";
}

// A target that is the rest of the line: one quoted word, or the plain text.
std::string RestTarget(const std::vector<Word>& w, size_t k, const std::string& body) {
  // `click "Menu/Play"` gives the decoded text and `click Menu/Play Button` the whole rest, spaces
  // included. When more words follow a quoted one, the rest is returned as written, quotes and
  // all.
  std::string rest = RestFrom(w, k, body);
  if (w.size() == k + 1 && !rest.empty() && rest[0] == '"') return w[k].text;
  return rest;
}

// A bare word such as Playing gets a hint to write "Playing"; text that already starts with a
// quote, or is empty, gets none.
json Value(const std::string& text) {
  json v = json::parse(text, nullptr, false);
  if (v.is_discarded()) {
    throw Bad{"value '" + text + "' is not JSON" +
              (text.empty() || text[0] == '"' ? "" : " (strings need quotes: \"" + text + "\")")};
  }
  return v;
}

// `limit` is written only when the line ends in a time, so otherwise it keeps the caller's
// default. It may be null when allowLimit is false.
Condition ParseCondition(const std::vector<Word>& w, const std::string& body, bool allowLimit, double* limit,
                         const char* usage) {
  if (w.size() < 4) throw Bad{std::string("usage: ") + usage};
  Condition c;
  c.pointer = w[1].text;
  if (c.pointer.empty() || c.pointer[0] != '/') throw Bad{"a pointer starts with '/', not '" + c.pointer + "'"};
  try {
    // Built only to have its syntax checked: the constructor throws on a bad escape such as `~2`.
    json::json_pointer p(c.pointer);
  } catch (const std::exception& e) {
    throw Bad{"bad pointer '" + c.pointer + "'"};
  }
  static const std::pair<const char*, Op> kOps[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},
                                                    {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge},
                                                    {"contains", Op::Contains}};
  c.opText = w[2].text;
  bool known = false;
  for (auto& [text, op] : kOps)
    if (c.opText == text) {
      c.op = op;
      known = true;
    }
  if (!known) throw Bad{"unknown comparison '" + c.opText + "' (== != < <= > >= contains)"};

  // Taken from the body, not from the words, because a value such as [1, 2] spans several words
  // and its quotes matter to JSON.
  std::string rest = RestFrom(w, 3, body);
  json v = json::parse(rest, nullptr, false);
  // The whole rest is tried as a value first, and only if that fails is the last word split off as
  // the limit. `[1, 2]` parses and leaves the limit alone; `[1, 2] 5` doesn't, and becomes the
  // value [1, 2] with 5 s. Five words are needed for value and limit to be separate.
  if (v.is_discarded() && allowLimit && w.size() >= 5) {
    // The last word may be the time limit: `until /frame >= 10 5`.
    std::string tail = w.back().text;
    // Cuts between the two words' offsets: in `until /frame >= 10 5` that is from 16 up to 19,
    // which trims to `10`.
    std::string head = Trim(body.substr(w[3].begin, w.back().begin - w[3].begin));
    *limit = Seconds(tail);
    rest = head;
    v = Value(head);
  } else if (v.is_discarded()) {
    // Already known not to parse; the second try is there to throw Value's message. `expect /frame
    // >= 10 5` ends here, as expect takes no limit.
    v = Value(rest);
  }
  c.value = std::move(v);
  // Without the limit, since failure messages print this text and name the limit separately.
  c.valueText = rest;
  return c;
}

constexpr const char* kButtons[] = {"pass", "shoot", "pause", "leftShoulder", "rightShoulder"};
constexpr const char* kAxes[] = {"Horizontal", "Vertical"};

// The size of the list comes from the array itself, so a name added to the table is accepted and
// shown in the error at once: unknown axis 'Up' (Horizontal, Vertical).
template <size_t N>
void OneOf(const std::string& s, const char* const (&names)[N], const char* what) {
  for (const char* n : names)
    if (s == n) return;
  std::string list;
  for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
  throw Bad{"unknown " + std::string(what) + " '" + s + "' (" + list + ")"};
}

// The command keeps SDL's own spelling, so `key escape` is stored as Escape.
std::string Key(const std::string& s) {
  std::string k = CanonicalKeyName(s);
  if (k.empty()) throw Bad{"unknown key '" + s + "'"};
  return k;
}

// Expects name, line and args to be filled in already. A throw may leave the command half filled,
// which does no harm because ParseScript then drops it. Each name accepted here needs its branch
// in Runner::Exec.
void ParseLine(Command& c, const std::vector<Word>& w, const std::string& body) {
  const std::string& n = c.name;
  auto px = [&](size_t i, const char* what) { return Pixels(w[i].text, what); };
  if (n == "scene") {
    Count(w, 1, 1, "scene <index|name>");
    c.target = w[1].text;
    // The count only picks the wording of the error in CheckScenes; the scene itself is looked up
    // from target each time.
    c.count = IsInteger(c.target) ? Integer(c.target, "scene index") : -1;
  } else if (n == "frames") {
    Count(w, 1, 1, "frames <n>");
    c.count = Integer(w[1].text, "frames");
    if (c.count < 0) throw Bad{"frames must not be negative"};
  } else if (n == "wait") {
    Count(w, 1, 1, "wait <seconds>");
    c.numbers[0] = Seconds(w[1].text);
  } else if (n == "until") {
    c.condition = ParseCondition(w, body, true, &c.limit, "until <pointer> <op> <value> [<seconds>]");
  } else if (n == "expect") {
    c.condition = ParseCondition(w, body, false, nullptr, "expect <pointer> <op> <value>");
  } else if (n == "click") {
    c.target = RestTarget(w, 1, body);
    if (c.target.empty()) throw Bad{"usage: click <object path>"};
  } else if (n == "tap") {
    Count(w, 2, 2, "tap <x> <y>");
    c.numbers[0] = px(1, "x");
    c.numbers[1] = px(2, "y");
  } else if (n == "touch") {
    Count(w, 3, 3, "touch down|move|up <x> <y>");
    c.mode = w[1].text;
    if (c.mode != "down" && c.mode != "move" && c.mode != "up")
      throw Bad{"touch takes down, move or up, not '" + c.mode + "'"};
    c.numbers[0] = px(2, "x");
    c.numbers[1] = px(3, "y");
  } else if (n == "swipe") {
    Count(w, 5, 5, "swipe <x1> <y1> <x2> <y2> <seconds>");
    // Words 1 to 4 go to numbers 0 to 3, as x1, y1, x2, y2; the duration follows in number 4.
    for (int i = 0; i < 4; ++i) c.numbers[i] = px(size_t(i) + 1, "a coordinate");
    c.numbers[4] = Seconds(w[5].text);
  } else if (n == "axis") {
    Count(w, 2, 2, "axis <name> <value>");
    c.target = w[1].text;
    OneOf(c.target, kAxes, "axis");
    c.numbers[0] = Number(w[2].text, "axis value");
    if (c.numbers[0] < -1 || c.numbers[0] > 1) throw Bad{"axis value must be within -1..1"};
  } else if (n == "button") {
    Count(w, 1, 1, "button <name>");
    c.target = w[1].text;
    OneOf(c.target, kButtons, "button");
  } else if (n == "hold") {
    Count(w, 2, 2, "hold <button> <seconds>");
    c.target = w[1].text;
    OneOf(c.target, kButtons, "button");
    c.numbers[0] = Seconds(w[2].text);
  } else if (n == "key") {
    Count(w, 1, 1, "key <name>");
    c.target = Key(w[1].text);
  } else if (n == "keyhold") {
    Count(w, 2, 2, "keyhold <name> <seconds>");
    c.target = Key(w[1].text);
    c.numbers[0] = Seconds(w[2].text);
  } else if (n == "autoplay") {
    Count(w, 1, 1, "autoplay on|off");
    c.mode = w[1].text;
    if (c.mode != "on" && c.mode != "off") throw Bad{"autoplay takes on or off, not '" + c.mode + "'"};
  } else if (n == "pref") {
    if (w.size() < 2) throw Bad{"usage: pref set|delete|deleteall ..."};
    c.mode = w[1].text;
    if (c.mode == "set") {
      if (w.size() < 5) throw Bad{"usage: pref set <key> int|float|string <value>"};
      c.target = w[2].text;
      c.prefType = w[3].text;
      if (c.prefType == "int") {
        Count(w, 4, 4, "pref set <key> int <value>");
        long long v = Integer(w[4].text, "an int value");
        // Exec converts the text with stoi, which throws outside the range of an int, so the range
        // is enforced here.
        if (v < INT32_MIN || v > INT32_MAX) throw Bad{"int value out of range: " + w[4].text};
        c.value = w[4].text;
      } else if (c.prefType == "float") {
        Count(w, 4, 4, "pref set <key> float <value>");
        double v = Number(w[4].text, "a float value");
        // Just under the largest float, so that the value stays finite when Exec reads it as one.
        if (std::fabs(v) > 3.4e38) throw Bad{"float value out of range: " + w[4].text};
        c.value = w[4].text;
      } else if (c.prefType == "string") {
        c.value = RestTarget(w, 4, body);
      } else {
        throw Bad{"pref type must be int, float or string, not '" + c.prefType + "'"};
      }
    } else if (c.mode == "delete") {
      Count(w, 2, 2, "pref delete <key>");
      c.target = w[2].text;
    } else if (c.mode == "deleteall") {
      Count(w, 1, 1, "pref deleteall");
    } else {
      throw Bad{"pref takes set, delete or deleteall, not '" + c.mode + "'"};
    }
  } else if (n == "call") {
    if (w.size() < 2) throw Bad{"usage: call <Class.operation> [args...]"};
    // Whether the operation exists isn't checked here, because scenes bind operations while the
    // script runs. Its arguments stay in args, after its own name.
    c.target = w[1].text;
  } else if (n == "screenshot") {
    c.target = RestTarget(w, 1, body);
    if (c.target.empty()) throw Bad{"usage: screenshot <file.png>"};
  } else if (n == "state") {
    Count(w, 0, 0, "state");
  } else {
    throw Bad{"unknown command '" + n + "'"};
  }
}

}  // namespace

// On failure `out` still holds the commands before the bad line, so callers must go by the result.
bool ParseScript(const std::string& text, Script& out, ScriptError& error) {
  out.commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      std::string body;
      std::vector<Word> words = Split(line, body);
      // Skipped lines have been counted already, so reported numbers match the file.
      if (words.empty()) continue;
      Command c;
      c.line = number;
      c.name = words[0].text;
      for (size_t i = 1; i < words.size(); ++i) c.args.push_back(words[i].text);
      ParseLine(c, words, body);
      out.commands.push_back(std::move(c));
    } catch (const Bad& bad) {
      error = {number, bad.message};
      return false;
    }
  }
  return true;
}

bool CheckScenes(const Script& script, const SceneManager& scenes, ScriptError& error) {
  for (const Command& c : script.commands) {
    if (c.name != "scene" || ResolveScene(scenes, c.target) >= 0) continue;
    error = {c.line, c.count >= 0 ? "no scene at build index " + c.target : "no scene named '" + c.target + "'"};
    return false;
  }
  return true;
}

bool ReadScript(const std::string& path, std::string& text, std::string& error) {
  std::ostringstream all;
  if (path == "-") {
    // Reads standard input to its end before anything runs. Empty input is a valid script with no
    // commands.
    all << std::cin.rdbuf();
    text = all.str();
    return true;
  }
  std::error_code ec;
  std::ifstream f(path, std::ios::binary);
  // On some systems opening a directory as a stream succeeds, so it is tested for separately.
  if (!f || std::filesystem::is_directory(path, ec)) {
    error = "cannot read script file '" + path + "'";
    return false;
  }
  all << f.rdbuf();
  text = all.str();
  return true;
}

// Numbers are tried first, so a scene whose name is all digits can't be reached by that name. The
// index must fit an int before the cast, and an empty name means there is no scene there; both
// give -1.
int ResolveScene(const SceneManager& scenes, const std::string& indexOrName) {
  if (IsInteger(indexOrName)) {
    long long i = Integer(indexOrName, "scene index");
    return i >= 0 && i <= INT32_MAX && !scenes.NameOf(int(i)).empty() ? int(i) : -1;
  }
  return scenes.IndexOf(indexOrName);
}

// Goes from name to key code and back, so different spellings of a key end up the same: q becomes
// Q. An unknown name gives an empty string.
std::string CanonicalKeyName(const std::string& name) {
  // SDL's name tables work without SDL being started.
  SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k == SDLK_UNKNOWN) return "";
  return SDL_GetKeyName(k);
}

}  // namespace eng::automation

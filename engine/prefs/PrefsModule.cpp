#include "engine/prefs/PrefsModule.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace eng {
namespace {

// Keys and strings are arbitrary bytes, but the state is JSON: bytes that are
// not UTF-8 show as U+FFFD instead of breaking the whole state line.
std::string ValidUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xc0) == 0x80;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff))
      ok = false;
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xef\xbf\xbd";
      ++i;
    }
  }
  return out;
}

// The float as the shortest decimal that reads back as the same float, so
// 0.1f shows as 0.1 and not 0.10000000149.
double ShortestDouble(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

}  // namespace

PrefsModule::PrefsModule() {
  Engine::Get().AddStateWriter("prefs", [](nlohmann::json& out) {
    for (auto& [key, value] : PlayerPrefs::All()) {
      std::string k = ValidUtf8(key);
      if (auto* i = std::get_if<int>(&value))
        out[k] = *i;
      else if (auto* f = std::get_if<float>(&value))
        out[k] = ShortestDouble(*f);
      else
        out[k] = ValidUtf8(std::get<std::string>(value));
    }
  });
}

PrefsModule::~PrefsModule() { PlayerPrefs::Save(); }

void PrefsModule::SceneWillUnload() { PlayerPrefs::Save(); }

void PrefsModule::EndFrame() { PlayerPrefs::Commit(); }

}  // namespace eng

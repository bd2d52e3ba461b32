// The engine's layers as the build declares them: every #include under engine/
// names its own layer or one its engine_layer line in CMakeLists.txt lists,
// and nothing in the engine includes the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
// The source tree comes in as a macro; CMakeLists.txt and engine/ are read beneath it.
const fs::path kRoot = SOCCER_SOURCE_DIR;

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// engine_layer(name dep dep ...) over one or more lines: the layers each may use.
std::map<std::string, std::set<std::string>> LayerTable() {
  std::map<std::string, std::set<std::string>> table;
  std::string text = ReadAll(kRoot / "CMakeLists.txt");
  // The leading newline keeps out indented calls and commented ones. [^)]* also matches line
  // breaks, so a call may span several lines.
  std::regex call(R"(\nengine_layer\((\w+)([^)]*)\))");
  std::regex dep(R"(\bengine_(\w+))");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    // Indexing creates the entry even when no dependencies follow, so a layer without any is still
    // known to the table.
    auto& uses = table[(*it)[1]];
    // A named copy, because the regex iterator below points into the string and must not outlive
    // it.
    std::string args = (*it)[2];
    for (std::sregex_iterator d(args.begin(), args.end(), dep); d != std::sregex_iterator(); ++d) uses.insert((*d)[1]);
  }
  return table;
}

TEST(EngineLayers, EveryFolderIsALayerOfTheTable) {
  auto table = LayerTable();
  // This has to stop the test: table["core"] below would insert an empty set for a missing layer
  // and pass.
  ASSERT_TRUE(table.count("core"));
  EXPECT_TRUE(table["core"].empty()) << "core stands on no other layer";
  for (auto& entry : fs::directory_iterator(kRoot / "engine"))
    if (entry.is_directory()) EXPECT_TRUE(table.count(entry.path().filename().string())) << entry.path();
  for (auto& [layer, uses] : table)
    for (auto& u : uses) EXPECT_TRUE(table.count(u)) << layer << " uses an unknown layer " << u;
}

TEST(EngineLayers, IncludesStayWithinTheLayerTable) {
  auto table = LayerTable();
  std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
  int checked = 0;
  for (auto& entry : fs::recursive_directory_iterator(kRoot / "engine")) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    // The first folder below engine/ is the layer: engine/core/Engine.h gives "core".
    std::string layer = fs::relative(entry.path(), kRoot / "engine").begin()->string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      std::string path = m[1];
      std::string where = fs::relative(entry.path(), kRoot).string() + ":" + std::to_string(n) + " ";
      // rfind from position 0 tests for a prefix.
      EXPECT_NE(path.rfind("game/", 0), 0u) << where << "the engine includes the game: " << path;
      if (path.rfind("engine/", 0) != 0) continue;
      // 7 is the length of "engine/". For engine/core/Time.h the next slash is at 11, so 4
      // characters are taken: "core".
      std::string target = path.substr(7, path.find('/', 7) - 7);
      EXPECT_TRUE(target == layer || table[layer].count(target))
          << where << layer << " includes " << path << ", but its engine_layer line does not list " << target;
      ++checked;
    }
  }
  // Without this, a wrong root or a pattern that matches nothing would pass unnoticed.
  EXPECT_GT(checked, 0) << "no engine includes found under " << kRoot;
}

}  // namespace

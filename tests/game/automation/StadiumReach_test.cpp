// The match camera never stands behind a board or inside a wall: sampled
// every tenth of a second through seeded halves played by the bot.
#include <cmath>
#include <sstream>
#include <string>

#include "ScriptRun.h"
#include "game/scenes/StadiumKit.h"

namespace {

class StadiumReach : public scriptrun::ScriptTest {};

TEST_F(StadiumReach, TheCameraStaysInsideTheBoards) {
  std::string script = std::string(scriptrun::kQuickMatch) + "scene GamePlay\nautoplay on\n";
  for (int i = 0; i < 1500; ++i) script += "frames 6\nstate\n";
  for (int seed : {20, 33}) {
    SCOPED_TRACE(seed);
    scriptrun::Outcome r = Play(script, seed);
    ASSERT_EQ(r.code, 0) << r.err;
    double maxX = 0, maxZ = 0;
    int samples = 0;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] != '{') continue;
      nlohmann::json s = nlohmann::json::parse(line);
      if (!s.contains("Camera_Script")) continue;  // a replay camera has the picture
      const auto& p = s["Camera_Script"]["position"];
      maxX = std::max(maxX, std::fabs(p[0].get<double>()));
      maxZ = std::max(maxZ, std::fabs(p[2].get<double>()));
      ++samples;
    }
    EXPECT_GT(samples, 1000);
    EXPECT_LT(maxX, game::stadium::kCameraReachX);
    EXPECT_LT(maxZ, game::stadium::kCameraReachZ);
  }
}

}  // namespace

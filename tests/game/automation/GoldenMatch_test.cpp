// Golden matches: seeded headless matches played by the bot through the real
// binary and script runner, boiled down to a digest of how they ended (score,
// restarts, where every player and the ball stand, the frame count). A digest
// that moves means the match plays differently. When a change is meant to
// change play, put the new digest printed by the failure into the table, in a
// commit of its own that says why.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include "ScriptRun.h"

namespace {

using scriptrun::kQuickMatch;
using scriptrun::Outcome;

std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Centimetres: small enough to see any change of play, coarse enough that
// the printed float's last digit never matters.
long Cm(const nlohmann::json& v) { return std::lround(v.get<double>() * 100.0); }

// One text line per fact of a `state` line; the digest is taken over it.
std::string Summary(const nlohmann::json& s) {
  std::ostringstream o;
  const auto& ig = s.at("InGameState_Script");
  o << "frame " << s.at("frame").get<long>() << "\n";
  o << "score " << ig.at("score_local").get<int>() << " " << ig.at("score_visiting").get<int>() << "\n";
  o << "restarts " << ig.at("restarts").get<int>() << " kickoffs " << ig.at("kickOffs").get<int>() << " goalkicks "
    << ig.at("goalKicks").get<int>() << " corners " << ig.at("corners").get<int>() << " throwins "
    << ig.at("throwIns").get<int>() << "\n";
  o << "state " << ig.at("state").get<std::string>() << "\n";
  for (const auto& p : ig.at("players")) {
    const auto& pos = p.at("position");
    o << p.at("name").get<std::string>() << " " << Cm(pos[0]) << " " << Cm(pos[1]) << " " << Cm(pos[2]) << " "
      << p.at("state").get<std::string>() << "\n";
  }
  const auto& ball = s.at("Sphere").at("position");
  o << "ball " << Cm(ball[0]) << " " << Cm(ball[1]) << " " << Cm(ball[2]) << " owner "
    << s.at("Sphere").at("owner").dump() << "\n";
  return o.str();
}

const std::string kFirstHalf = std::string(kQuickMatch) +
                               "scene GamePlay\n"
                               "autoplay on\n"
                               "until /InGameState_Script/is_halfmatch_complete == true\n"
                               "state\n";

const std::string kWholeMatch = kFirstHalf +
                                "click Canvas/HalfTime/Continue\n"
                                "until /InGameState_Script/is_fullmatch_complete == true\n"
                                "frames 30\n"
                                "state\n";

struct Golden {
  int seed;
  const char* digest;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << "seed " << g.seed; }

class GoldenMatch : public scriptrun::ScriptTest {
 protected:
  // Plays the script and checks its digest: over the first half's `state`
  // line, and for a whole match also over the last one and the stored score.
  void Check(const std::string& script, const Golden& g, bool wholeMatch) {
    Outcome r = Play(script, g.seed);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(r.last.is_object()) << r.out;
    std::string summary = Summary(r.first);
    if (wholeMatch) {
      ASSERT_NE(r.first, r.last);
      summary += "-- whole match\n" + Summary(r.last);
      summary += "stored " + r.last.at("prefs").at("score_player").dump() + " " +
                 r.last.at("prefs").at("score_opponent").dump() + "\n";
    }
    EXPECT_EQ(Hex(Fnv1a(summary)), g.digest)
        << "seed " << g.seed << " now plays to digest " << Hex(Fnv1a(summary)) << "; its summary:\n"
        << summary;
  }
};

class GoldenFirstHalf : public GoldenMatch, public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenFirstHalf, SeededFirstHalf) { Check(kFirstHalf, GetParam(), false); }

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenFirstHalf,
                         ::testing::Values(Golden{1, "29f7f8b892f2b4a5"}, Golden{2, "afb0dc86395ca030"},
                                           Golden{3, "01af2eab82b93e02"}),
                         [](const ::testing::TestParamInfo<Golden>& i) { return "Seed" + std::to_string(i.param.seed); });

// A whole match with a `state` line every five seconds of game time through
// both halves: the trace catches a change that the final positions would
// hide (play that differs for a while and then settles back).
std::string EveryFiveSeconds(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += "wait 5\nstate\n";
  return s;
}

const std::string kTracedMatch = std::string(kQuickMatch) + "scene GamePlay\nautoplay on\n" + EveryFiveSeconds(30) +
                                 "until /InGameState_Script/is_halfmatch_complete == true\n"
                                 "click Canvas/HalfTime/Continue\n" +
                                 EveryFiveSeconds(30) +
                                 "until /InGameState_Script/is_fullmatch_complete == true\n"
                                 "frames 30\nstate\n";

TEST_F(GoldenMatch, SeededWholeMatchEveryFiveSeconds) {
  Outcome r = Play(kTracedMatch, 5);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string trace;
  int lines = 0;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != '{') continue;
    trace += "-- line " + std::to_string(++lines) + "\n" + Summary(nlohmann::json::parse(line));
  }
  EXPECT_EQ(lines, 61);
  const char* digest = "fad20f8e0be65635";
  EXPECT_EQ(Hex(Fnv1a(trace)), digest) << "seed 5 now traces to digest " << Hex(Fnv1a(trace)) << "; its trace:\n"
                                       << trace;
}

TEST_F(GoldenMatch, SeededWholeMatch) { Check(kWholeMatch, Golden{4, "7093ae7cc2efde57"}, true); }

}  // namespace

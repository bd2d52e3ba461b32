// Each match draws its grass look when it starts and keeps it for the second
// half, when the scene reloads; a damaged stored look is drawn again.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/Groundchange.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

struct LookCase {
  const char* name;
  bool secondHalf;
  // Value put in the GroundLook key before the scene is built; 17 lies outside the five looks, 0
  // to 4, and so stands for a damaged one.
  int stored;
  int expected;  // -1: any drawn look
};

class PitchLook : public MatchFixture, public ::testing::WithParamInterface<LookCase> {
 protected:
  // The fixture calls this after writing the quick-match keys and before loading the scene, so the
  // values set here are the ones the match starts with.
  void BeforeInstall() override {
    const LookCase& c = GetParam();
    eng::PlayerPrefs::SetInt("GroundLook", c.stored);
    // These two keys make the scene load count as the second half; without them the quick-match
    // start stays in force.
    if (c.secondHalf) {
      eng::PlayerPrefs::SetInt("is_match_start", 0);
      eng::PlayerPrefs::SetString("isHalfTime", "True");
    }
  }
};

TEST_P(PitchLook, DrawnAtTheStartAndKeptForTheSecondHalf) {
  const LookCase& c = GetParam();
  auto* g = eng::FindObjectOfType<game::Groundchange>();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->ground.size(), 5u);
  if (c.expected >= 0) {
    EXPECT_EQ(g->look, c.expected);
  } else {
    EXPECT_TRUE(g->look >= 0 && g->look < 5) << g->look;
  }
  // The look in use must also be the stored one, or the half-time reload could not find it again.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("GroundLook"), g->look);
  auto* pitch = eng::GameObject::Find("Pitch")->GetComponent<eng::MeshRenderer>();
  EXPECT_EQ(pitch->materials[0]->mainTexture->name(), "Textures/grass_" + std::to_string(g->look));
}

// A new match may draw 3 again by chance, so its row accepts any valid look.
INSTANTIATE_TEST_SUITE_P(Table, PitchLook,
                         ::testing::Values(LookCase{"SecondHalfKeepsTheLook", true, 3, 3},
                                           LookCase{"SecondHalfWithADamagedLookDrawsOne", true, 17, -1},
                                           LookCase{"NewMatchDrawsAgain", false, 3, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace matchtest

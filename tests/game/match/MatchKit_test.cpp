// The figures of a match wear the right kits: the player's team the shop kit
// it selected, numbered, and the opponent its national kit.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/assets/Textures.h"
#include "game/career/ClothChange.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

class MatchKit : public MatchFixture {
 protected:
  void BeforeInstall() override {
    eng::PlayerPrefs::SetInt("ClothLockStatus5", 1);
    eng::PlayerPrefs::SetInt("PlayerUniform", 5);
    eng::PlayerPrefs::SetInt("flag_oplayer_no", 9);
  }
  static std::string KitSlot(eng::GameObject* go) {
    auto* r = go->GetComponentInChildren<eng::MeshRenderer>();
    return r && r->materials.size() > 2 && r->materials[2]->mainTexture ? r->materials[2]->mainTexture->name() : "";
  }
};

TEST_F(MatchKit, ThePlayersTeamWearsItsBoughtKitAndTheOpponentItsOwn) {
  ASSERT_FALSE(users.empty());
  ASSERT_FALSE(comps.empty());
  for (eng::GameObject* go : users) {
    auto* cloth = go->GetComponent<game::ClothChange>();
    ASSERT_NE(cloth, nullptr) << go->name;
    EXPECT_EQ(cloth->worn(), "Kits/shop_5") << go->name;
    EXPECT_EQ(KitSlot(go), game::NumberedKitPath("Kits/shop_5", cloth->shirtNumber)) << go->name;
    EXPECT_GT(cloth->shirtNumber, 0);
  }
  for (eng::GameObject* go : comps) {
    auto* cloth = go->GetComponent<game::ClothChange>();
    ASSERT_NE(cloth, nullptr) << go->name;
    EXPECT_EQ(cloth->worn(), "Kits/team_9") << go->name;
    EXPECT_EQ(cloth->teamno, 9);
  }
  // The shorts follow the kit too.
  auto* r = users[0]->GetComponentInChildren<eng::MeshRenderer>();
  EXPECT_EQ(r->materials[3]->color, game::ShopKit(5).shorts);
}

}  // namespace
}  // namespace matchtest

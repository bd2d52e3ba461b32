// The small career pieces on a stage: a figure dressed as either side and
// swapped between them, a damaged kit index falling back, hair taking the
// body's material, the drawn-list marker, and the stadium picker refusing a
// scene this build does not have.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/career/ClothChange.h"
#include "game/career/Tournament_status.h"
#include "game/career/selectStadium.h"
#include "game/career/updateHairTex.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using eng::PlayerPrefs;
using game::GameValues;

class Dressing : public CareerFixture {
 protected:
  static eng::MeshRenderer* Body(const std::string& name) {
    auto* go = eng::GameObject::Create(name);
    auto* r = go->AddComponent<eng::MeshRenderer>();
    for (int i = 0; i < 5; ++i) r->materials.push_back(eng::Material::Create());
    return r;
  }
  static std::string Kit(eng::MeshRenderer* r) { return r->materials[2]->mainTexture->name(); }
};

TEST_F(Dressing, AFigureWearsEitherSidesKitAndSwapsBetweenThem) {
  PlayerPrefs::SetInt("flag_oplayer_no", 20);
  GameValues::PlayerUniform = 7;
  eng::MeshRenderer* a = Body("Kicker");
  eng::MeshRenderer* b = Body("Keeper");
  auto* kicker = a->gameObject->AddComponent<game::ClothChange>();
  auto* keeper = b->gameObject->AddComponent<game::ClothChange>();
  keeper->is_player_team = false;
  Frames(1);
  EXPECT_EQ(Kit(a), "Kits/shop_7");
  EXPECT_EQ(Kit(b), "Kits/team_20");
  EXPECT_NE(a->materials[2], b->materials[2]);  // each figure has a kit material of its own
  kicker->SwitchCloth(false);
  keeper->SwitchCloth(true);
  EXPECT_EQ(Kit(a), "Kits/team_20");
  EXPECT_EQ(Kit(b), "Kits/shop_7");

  // Damaged indices fall back to the first kit and team, with a line in the log.
  keeper->ChangeCloth(44);
  EXPECT_EQ(Kit(b), "Kits/shop_0");
  keeper->teamno = -3;
  keeper->SwitchCloth(false);
  EXPECT_EQ(Kit(b), "Kits/team_0");
  EXPECT_TRUE(eng::log::Contains("PlayerUniform"));
}

TEST_F(Dressing, HairTakesTheBodysMaterial) {
  eng::MeshRenderer* body = Body("Body");
  body->materials[0]->color = eng::Color(0.3f, 0.2f, 0.1f, 1);
  auto* hairGo = eng::GameObject::Create("Hair");
  auto* hair = hairGo->AddComponent<eng::MeshRenderer>();
  auto* h = hairGo->AddComponent<game::updateHairTex>();
  h->playerMesh = body->gameObject;
  Frames(1);
  ASSERT_FALSE(hair->materials.empty());
  EXPECT_EQ(hair->materials[0], body->materials[0]);
}

TEST_F(Dressing, TheListMarkerMakesTheNextDrawnTeamTheOpponent) {
  PlayerPrefs::SetInt("tounament_status", 2);
  PlayerPrefs::SetInt("group_t_2", 17);
  engine.BeginBuild();  // as a scene builds it: fields set before it wakes
  auto* c = eng::ui::Canvas::Create("Canvas");
  auto* go = eng::GameObject::Create("Opponent", c->transform);
  auto* ts = go->AddComponent<game::Tournament_status>();
  ts->is_player_team = false;
  ts->country_name = eng::ui::Text::Create(c->transform, "Name", "", 20);
  engine.EndBuild();
  EXPECT_EQ(ts->teamno, 17);
  EXPECT_EQ(PlayerPrefs::GetInt("flag_oplayer_no"), 17);
  EXPECT_EQ(ts->country_name->text, game::TeamName(17));
}

TEST_F(Dressing, TheStadiumPickerRefusesASceneTheBuildDoesNotHave) {
  auto* go = eng::GameObject::Create("Picker");
  auto* pick = go->AddComponent<game::selectStadium>();
  pick->stadiumTextuers = {"Textures/crowd"};
  pick->loadingScreen = eng::GameObject::Create("Loading");
  pick->loadingScreen->SetActive(false);
  EXPECT_FALSE(pick->setTexture(0));
  EXPECT_FALSE(pick->setTexture(3));
  EXPECT_FALSE(pick->loadingScreen->activeSelf());  // never left up over the menu
  EXPECT_FALSE(engine.scenes.loadPending());
}

}  // namespace
}  // namespace careertest

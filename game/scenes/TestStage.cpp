/*
 * Lays out one fixed scene by hand: a lit goal end with four posed figures and a ball, and an
 * interface canvas over it. The 3D objects come from the SceneKit builders and get their positions
 * afterwards. The only behaviour is Clicks, which counts presses of the button and reports the
 * count in the state output.
 */
#include "game/scenes/TestStage.h"

#include "engine/animation/Animator.h"
#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/Meshes.h"
#include "game/assets/Textures.h"
#include "game/match/MatchAnimations.h"
#include "game/scenes/SceneKit.h"

namespace game {

using eng::Color;
using eng::GameObject;
namespace ui = eng::ui;

void BuildTestStage() {
  // Stays ahead of the first kit::Lit call, since the materials below ask for their textures by
  // name.
  RegisterArtKit();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform.SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->transform.SetPosition({9, 4.5f, 38});
  // Needs the position set above, because the direction is worked out from it: 9 units across, 3.5
  // down and 11 along z towards the goal.
  cam->transform.LookAt(eng::Vec3(0, 1, 49));
  cam->AddComponent<eng::Camera>()->fieldOfView = 45;

  GameObject* pitch = kit::Drawn("Pitch", MakePlane(80, 40, {5, 3}, 1), {kit::Lit(Color::White(), "Textures/grass_1")});
  pitch->transform.SetPosition({0, 0, 45});
  GameObject* goal = kit::Drawn("Goal", MakeGoal(), {kit::Lit(Color::White()), kit::Lit(Color::White(), "Textures/net")});
  // Equals kHalfLength in MatchSceneData.h but is typed in here, so a change there does not move
  // this goal.
  goal->transform.SetPosition({0, 0, 52.5f});
  if (auto* r = goal->GetComponent<eng::MeshRenderer>()) {
    // Slot 1 is the net. Lit always makes a Diffuse material, so the shader is switched here to
    // let the gaps show through, and both sides are drawn because the net is seen from inside and
    // outside.
    r->materials[1]->SetShader("Transparent/Diffuse");
    r->materials[1]->doubleSided = true;
  }
  struct Pose { float x, z, yaw; const char* kit; const char* state; };
  // The last row is the keeper, 1.3 in front of the goal at 52.5. It uses the same controller as
  // the others, so each state named here must exist in FieldPlayerController.
  const Pose figures[] = {{-3, 46, 160, "Kits/team_0", "Run"},      {1.5f, 44, 200, "Kits/team_5", "Idle2"},
                          {4, 47.5f, 230, "Kits/team_18", "shooting"}, {0, 51.2f, 180, "Kits/keeper_home", "Idle2"}};
  for (const Pose& p : figures) {
    auto f = kit::MakeFigure("Figure", p.kit, Color::Rgb8(30, 30, 40), Color::White(), Color::Rgb8(220, 170, 130),
                             Color::Rgb8(40, 30, 20), FieldPlayerController());
    f.root->transform.SetPosition({p.x, 0, p.z});
    f.root->transform.SetEulerAngles({0, p.yaw, 0});
    // A fixed start point instead of a random one keeps the poses the same from run to run.
    f.animator->Play(p.state, -1, 0.35f);
  }
  GameObject* ball = kit::Drawn("Ball", MakeBall(0.2f), {kit::Lit(Color::White(), "Balls/0")});
  // The height equals the ball's radius, so it rests on the pitch at y = 0.
  ball->transform.SetPosition({2.2f, 0.2f, 45.5f});

  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  eng::Transform* root = &canvas->gameObject->transform;
  ui::Text* title = ui::Text::Create(root, "Title", "Test stage", 64);
  ui::RectTransform::Of(title->gameObject)->SetRect({0.5f, 1}, {0, -30}, {900, 90});
  title->outlineWidth = 3;
  ui::Image* back = ui::Image::Create(root, "BarBack", Color(0, 0, 0, 0.6f));
  ui::RectTransform::Of(back->gameObject)->SetRect({0, 0}, {60, 60}, {600, 60});
  ui::Image* bar = ui::Image::Create(root, "Bar", Color::Rgb8(80, 220, 90));
  // Same rectangle as BarBack and created after it, so the fill covers the backing exactly. At
  // fillAmount 0.5, 300 of the 600 units are filled.
  ui::RectTransform::Of(bar->gameObject)->SetRect({0, 0}, {60, 60}, {600, 60});
  bar->type = ui::ImageType::Filled;
  bar->fillMethod = ui::FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  ui::Button* b = ui::Button::Create(root, "Button", "BUTTON", "TestStage.Click");
  ui::RectTransform::Of(b->gameObject)->SetRect({1, 0}, {-60, 60}, {360, 110});
  struct Clicks : eng::Component {
    int clicks = 0;
    // The action holds a raw pointer to this component, so it must not be called once the
    // component is gone.
    void Awake() override { eng::bindings::Bind("TestStage.Click", [this] { ++clicks; eng::log::Info("test stage button clicked"); }, this); }
    const char* StateName() const override { return "TestStage"; }
    void WriteState(nlohmann::json& out) const override { out["clicks"] = clicks; }
  };
  canvas->gameObject->AddComponent<Clicks>();
}

}  // namespace game

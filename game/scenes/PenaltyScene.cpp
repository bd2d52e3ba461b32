/*
 * Builds the penalty stage in code, from the saved teams to the stadium, goal, judge, ball,
 * keeper, kicker, cameras, level layouts and canvas. One long builder makes the objects in turn
 * and hands pointers from piece to piece, with PaneltyGamePlay as the hub holding scores, flags,
 * windows and the camera switch. Order matters: the opponent is settled before kits and flags are
 * made, the goal's poles feed the judge and the wall, and the keeper's materials feed the camera
 * switch. The helpers before it paint small pictures, stand quads upright and even out the light
 * on the crowd.
 */
#include "game/scenes/PenaltyScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ShowBannerRectangle.h"
#include "game/assets/Canvas.h"
#include "game/assets/Meshes.h"
#include "game/assets/Teams.h"
#include "game/assets/Textures.h"
#include "game/audio/SimpleSoundLogic.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Sound_Manager.h"
#include "game/bot/PenaltyBot.h"
#include "game/career/ClothChange.h"
#include "game/loading/LevelHandler.h"
#include "game/loading/LoadingManager.h"
#include "game/penalty/AutoResetAfterShootFinish.h"
#include "game/penalty/BallTarget.h"
#include "game/penalty/CameraManager.h"
#include "game/penalty/DemoShoot.h"
#include "game/penalty/GKHorizontalFlyDebug.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/GoalKeeperClone.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/GoalKeeperLevel.h"
#include "game/penalty/GoalKeeperRootMotion.h"
#include "game/penalty/GoalSpotMode.h"
#include "game/penalty/KeeperButton.h"
#include "game/penalty/KeeperHitbox.h"
#include "game/penalty/KeyAim.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/PenaltyAnimations.h"
#include "game/penalty/Pole.h"
#include "game/penalty/ShootAI.h"
#include "game/penalty/ShootAIDebug.h"
#include "game/penalty/SlowMotion.h"
#include "game/penalty/SmoothLookAt.h"
#include "game/penalty/SwitchCamera.h"
#include "game/penalty/Wall.h"
#include "game/scenes/LoadingScreens.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/PenaltySceneData.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StadiumKit.h"
#include "game/scenes/TutorialScreens.h"
#include "game/scenes/UiKit.h"
#include "game/state/Economy.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
using namespace penaltydata;
namespace ui = eng::ui;

namespace {

// ---- Pictures made for this stage ------------------------------------------------

std::shared_ptr<eng::Texture> Painted(const std::string& name, int size, void (*paint)(art::Canvas&, float)) {
  // The ground starts clear, so what the painter leaves alone stays see-through. The painter gets
  // the side as a float and places its shapes as fractions of it; being a plain function pointer,
  // it can only be a lambda without captures.
  art::Canvas c(size, size, Color::Clear());
  paint(c, float(size));
  return eng::Texture::FromImage(c.Take(), name);
}

// At 64 pixels the disc has a radius of 0.46 * 64 = 29.4, and the white ring sits just inside its
// edge at 28.2, so the rim stays within the picture.
std::shared_ptr<eng::Texture> GoalOnPicture() {
  return Painted("Penalty/goal_on", 64, [](art::Canvas& c, float s) {
    c.Circle(s / 2, s / 2, s * 0.46f, Color::Rgb8(20, 150, 60));
    c.Ring(s / 2, s / 2, s * 0.44f, 2.5f, Color::White());
    c.Circle(s / 2, s / 2, s * 0.16f, Color::White());  // a ball in the net
  });
}
// Same disc and ring as the goal picture, so the two can be swapped in one icon without a change
// of outline. The cross runs from 0.3 to 0.7 of the side, which is 19.2 to 44.8 pixels here.
std::shared_ptr<eng::Texture> GoalOffPicture() {
  return Painted("Penalty/goal_off", 64, [](art::Canvas& c, float s) {
    c.Circle(s / 2, s / 2, s * 0.46f, Color::Rgb8(190, 30, 30));
    c.Ring(s / 2, s / 2, s * 0.44f, 2.5f, Color::White());
    c.Line({s * 0.3f, s * 0.3f}, {s * 0.7f, s * 0.7f}, 7, Color::White());
    c.Line({s * 0.7f, s * 0.3f}, {s * 0.3f, s * 0.7f}, 7, Color::White());
  });
}
// The marker's ordinary look, and the one its material starts with. The stroke of 6 is in pixels
// and does not scale with the size, unlike the radii.
std::shared_ptr<eng::Texture> MarkerNormalPicture() {
  return Painted("Penalty/marker_normal", 128, [](art::Canvas& c, float s) {
    c.Ring(s / 2, s / 2, s * 0.4f, 6, Color::White());
    c.Circle(s / 2, s / 2, s * 0.12f, Color::White());
  });
}
// The ring is a little wider than the normal marker's, 0.44 of the side against 0.4, so on the
// same quad this look reads larger without the quad being resized.
std::shared_ptr<eng::Texture> MarkerCriticalPicture() {
  return Painted("Penalty/marker_critical", 128, [](art::Canvas& c, float s) {
    c.Ring(s / 2, s / 2, s * 0.44f, 6, Color::Rgb8(255, 210, 40));
    c.Star(s / 2, s / 2, s * 0.36f, 5, Color::Rgb8(255, 210, 40));
  });
}

// ---- Small builders ----------------------------------------------------------------

GameObject* Point(const char* name, Vec3 p) { return kit::Marker(name, p); }

// A flat upright quad facing the kicker, drawn both sides.
GameObject* Quad(const std::string& name, Vec3 centre, Vec2 size, std::shared_ptr<eng::Material> m,
                 Transform* parent = nullptr) {
  // This changes the material passed in, so a material shared by several quads becomes
  // double-sided for them all.
  m->doubleSided = true;
  GameObject* q = kit::Drawn(name, MakePlane(size.x, size.y), {m}, parent);
  q->transform.SetPosition(centre);
  // The plane mesh lies flat, as the penalty spot uses it, so a quarter turn about x stands it up.
  // Its second size then becomes the height.
  q->transform.SetEulerAngles({-90, 0, 0});
  return q;
}

// How bright the sun and the sky make a face turned toward `normal`.
Color LightOn(Vec3 normal, const eng::Light& sun) {
  // The sun's forward is the way its light travels, so it is negated to point back at the sun. A
  // face square to the sun gets 1, one turned 60 degrees away gets 0.5, and one facing away is
  // held at 0 so it cannot take light off the ambient.
  const float lambert = std::max(0.0f, glm::dot(normal, -eng::Normalized(sun.transform->forward())));
  const Color a = eng::RenderSettings::ambientLight;
  // Channels are not clamped and may pass 1, since callers compare and divide them. With an
  // ambient of 0.4, a white sun of intensity 1 and lambert 0.5, each channel comes to 0.9.
  const float k = sun.intensity * lambert;
  return Color(a.r + sun.color.r * k, a.g + sun.color.g * k, a.b + sun.color.b * k);
}

// Both cameras look at a stand full on: the front camera at the one behind the
// goal, the back camera at the one behind the kicker, which has its back to the
// sun. The floodlights make up the difference: each stand's crowd is brightened
// to the light on the best-lit stand's crowd, so every stand reads alike.
void FloodlightShadedStands(const std::vector<GameObject*>& roots) {
  // The sun is found by name, so the lighting must be built before this runs. With no such object,
  // or no light on it, the stands keep their colours.
  GameObject* sunGo = GameObject::Find("Sun");
  const eng::Light* sun = sunGo ? sunGo->GetComponent<eng::Light>() : nullptr;
  if (!sun) return;
  std::vector<std::pair<eng::MeshRenderer*, Color>> stands;
  Color best(0, 0, 0);
  for (GameObject* go : roots) {
    auto* r = go->name == "Stand" ? go->GetComponent<eng::MeshRenderer>() : nullptr;
    // The crowd is the second material, so a stand with fewer than two has nothing to brighten and
    // is passed over.
    if (!r || r->materials.size() < 2) continue;
    const Color lit = LightOn(go->transform.forward(), *sun);  // the crowd faces the stand's forward
    // Best is judged by the sum of the three channels, so one stand's whole colour is the goal for
    // the others, not a mix of the brightest channels of several.
    if (lit.r + lit.g + lit.b > best.r + best.g + best.b) best = lit;
    stands.push_back({r, lit});
  }
  // A second pass is needed because the best light is known only once each stand has been
  // measured.
  for (auto& [r, lit] : stands) {
    // Each stand gets its own copy, since each needs its own factor. Tinting a material that
    // several stands share would multiply their factors together.
    auto crowd = r->materials[1]->Clone();
    // Each channel is scaled by best over own light: with best at 1.2 and this stand at 0.4 the
    // crowd's colour is tripled, while the best stand is scaled by 1. The floor of 0.05 prevents a
    // division by zero where a channel gets no light. Alpha is kept.
    crowd->color = Color(crowd->color.r * best.r / std::max(lit.r, 0.05f), crowd->color.g * best.g / std::max(lit.g, 0.05f),
                         crowd->color.b * best.b / std::max(lit.b, 0.05f), crowd->color.a);
    r->materials[1] = crowd;
  }
}

// The stadium kit's pitch moved so its far goal stands on the origin, grass at 0.
void BuildStadium() {
  // Made before the object count is taken, so the stadium is not gathered among its own children
  // below.
  GameObject* stadium = GameObject::Create("Stadium");
  // Marks the end of the object list, so what the kit adds from here on can be told from what was
  // there before: with 10 objects now, the scan starts at index 10. This relies on new objects
  // being added at the end of the list.
  const size_t before = eng::Engine::Get().AllObjects().size();
  stadium::Lighting();
  stadium::Pitch();
  stadium::AdBoards();
  stadium::Stands();
  // This is only the goal at the other end. The one that is shot at comes from BuildGoal, outside
  // the stadium's shift.
  stadium::Goal("GoalFar", -1);
  stadium::CornerFlags(-52.5f);
  stadium::CornerFlags(52.5f);
  const auto& all = eng::Engine::Get().AllObjects();
  // Only objects without a parent are gathered, as the others move along with theirs. The sun
  // stays out of the stadium, at the top level.
  std::vector<GameObject*> roots;
  for (size_t i = before; i < all.size(); ++i)
    if (!all[i]->transform.parent() && all[i]->name != "Sun") roots.push_back(all[i]);
  for (GameObject* go : roots) go->transform.SetParent(&stadium->transform, false);
  // The parts are attached while the stadium still stands where it was created, then the whole
  // ground moves at once. A part attached after this line would need the shift worked into its own
  // place.
  stadium->transform.SetPosition({0, -0.086f, kStadiumShiftZ});
  // Runs on the same list of roots, and after the lighting. Moving the ground does not turn the
  // stands, so the directions it measures still hold.
  FloodlightShadedStands(roots);
}

// The parts of the goal that others need: the poles go to the judge and the wall, and the net's
// material goes to the camera switch. A part that is not found in the kit's goal stays null.
struct Goal {
  GameObject* frame = nullptr;
  GameObject *poleLeft = nullptr, *poleRight = nullptr;
  std::shared_ptr<eng::Material> net;
};

// Must run after BuildStadium has gathered its roots, or this goal would be attached to the
// stadium and shifted with it.
Goal BuildGoal() {
  Goal g;
  g.frame = stadium::Goal("Goal", +1);
  // Moved with the stadium: the kit places it on its own goal line.
  g.frame->transform.SetPosition({0, 0, 0});
  for (Transform* t : g.frame->transform.children()) {
    GameObject* c = t->gameObject;
    if (c->name == "Post") {
      // The sign of x tells the posts apart, which works because the frame has just been centred
      // on x = 0. Children that are not named Post, whatever they are, get no Pole.
      const bool left = c->transform.position().x < 0;
      c->AddComponent<Pole>()->_myPole = left ? Area::CornerLeft : Area::CornerRight;
      (left ? g.poleLeft : g.poleRight) = c;
    }
  }
  // The net is the frame's second material. With fewer than two materials the net stays null and
  // goes on to the camera switch as null.
  if (auto* r = g.frame->GetComponent<eng::MeshRenderer>(); r && r->materials.size() > 1) g.net = r->materials[1];
  return g;
}

// A kick starts as a faint white disc at 35% opacity. The picture is square, like the goal-on and
// goal-off pictures, so those fit the same 46 by 46 place.
ui::Image* Icon(Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos) {
  ui::Image* img = ui::Image::Create(parent, name, Color(1, 1, 1, 0.35f), {46, 46});
  ui::RectTransform::Of(img->gameObject)->SetRect(anchor, pos, {46, 46});
  img->SetPicture(ui::Image::Disc(64));
  return img;
}

// Flags, names and both scores across a window.
void ScoreHeader(Transform* panel, PaneltyGamePlay* pg, int user, int opp, float y) {
  // Appends to lists rather than setting single fields, because the same team and score show in
  // several places. The score bar, the pause window and the result window each add a flag and a
  // score per side, giving three of each, while names come only from the two windows, giving two.
  pg->PlayerFlags.push_back(uikit::Flag(panel, "PlayerFlag", user, {0.5f, 0.5f}, {-420, y}, {200, 125}));
  pg->OpponentFlags.push_back(uikit::Flag(panel, "OpponentFlag", opp, {0.5f, 0.5f}, {420, y}, {200, 125}));
  pg->PlayerNames.push_back(uikit::Label(panel, "PlayerName", TeamName(user), 40, {0.5f, 0.5f}, {-420, y - 100}, {420, 60}));
  pg->OpponentNames.push_back(uikit::Label(panel, "OpponentName", TeamName(opp), 40, {0.5f, 0.5f}, {420, y - 100}, {420, 60}));
  pg->PlayerScoreTexts.push_back(uikit::Label(panel, "PlayerScore", "0", 110, {0.5f, 0.5f}, {-110, y}, {160, 140}));
  pg->OpponentScoreTexts.push_back(uikit::Label(panel, "OpponentScore", "0", 110, {0.5f, 0.5f}, {110, y}, {160, 140}));
  uikit::Label(panel, "Dash", "-", 110, {0.5f, 0.5f}, {0, y}, {60, 140});
}

}  // namespace

void BuildPenaltyScene() {
  RegisterArtKit();
  RegisterPenaltyPoses();
  // The time scale is static and outlives a scene, so it is put back to normal here in case the
  // last scene left it slowed or stopped.
  eng::Time::timeScale = 1;

  // Both picks come from saved preferences, so they are checked against the team count before they
  // index the flag, name and kit tables.
  const int userTeam = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagPlayerNo), kTeamCount, keys::kFlagPlayerNo);
  int opponent = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo), kTeamCount, keys::kFlagOplayerNo, 1);
  if (opponent == userTeam) {
    // Nobody plays itself: a shoot-out opened straight against the own team meets the next one.
    opponent = (userTeam + 1) % kTeamCount;
    // Saved back so that later readers of the preference agree with the team shown here. For the
    // last team, (kTeamCount - 1 + 1) % kTeamCount wraps round to team 0.
    eng::PlayerPrefs::SetInt(keys::kFlagOplayerNo, opponent);
  }

  BuildStadium();
  // Built before the judge and the wall, which both take its poles.
  Goal goal = BuildGoal();

  // ---- The judge's reference points, areas, flashes and marker ---------------------
  GameObject* judgeGo = GameObject::Create("GoalDetermine");
  auto* judge = judgeGo->AddComponent<GoalDetermine>();
  judge->coinsPerGoal = economy::kShootOutGoal;
  // The points mark out the goal's mouth and depth: left and right at half the width either side
  // of 0, up at the bar's height, down on the line and back behind it. They come from the same
  // constants as the play, so a change of goal size belongs in those.
  judge->_pointLeft = Point("PointLeft", {-kGoalHalfWidth, 1, 0});
  judge->_pointRight = Point("PointRight", {kGoalHalfWidth, 1, 0});
  judge->_pointUp = Point("PointUp", {0, kGoalHeight, 0});
  judge->_pointDown = Point("PointDown", {0, 0, kLineZ});
  judge->_pointBack = Point("PointBack", {0, 1, kBackZ});
  judge->_poleLeft = goal.poleLeft;
  judge->_poleRight = goal.poleRight;
  // Turns a box given by its edges into a marker at its centre whose scale is its size: x from 1
  // to 3 gives a centre of 2 and a scale of 2.
  auto area = [&](const AreaBox& a) {
    GameObject* go = Point(a.name, {(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2, kGoalDepth / 2});
    // Centred at half the goal's depth and 0.4 longer than it, the area reaches 0.2 in front of
    // the line and 0.2 behind the back.
    go->transform.SetLocalScale({a.x1 - a.x0, a.y1 - a.y0, kGoalDepth + 0.4f});
    return go;
  };
  judge->_areaTop = area(kAreaTop);
  judge->_areaLeft = area(kAreaLeft);
  judge->_areaRight = area(kAreaRight);
  judge->_areaCornerLeft = area(kAreaCornerLeft);
  judge->_areaCornerRight = area(kAreaCornerRight);
  // Two materials serve five flashes: the top, left and right share the first, and the two corners
  // share the second, more orange one. Changing one's colour therefore changes its whole group.
  auto flashA = kit::Unlit(Color(1, 0.9f, 0.3f, 0.2f), "", true);
  auto flashB = kit::Unlit(Color(1, 0.5f, 0.1f, 0.2f), "", true);
  auto flash = [&](const AreaBox& a, std::shared_ptr<eng::Material> m) {
    GameObject* q = Quad(std::string("Flash") + a.name, {(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2, 0.05f},
                         {a.x1 - a.x0, a.y1 - a.y0}, m);
    auto* r = q->GetComponent<eng::MeshRenderer>();
    // Only the renderer is switched off, not the object, and the renderer is what the judge
    // receives, so a flash is shown by enabling it.
    r->SetEnabled(false);
    return r;
  };
  judge->_effectTop = flash(kAreaTop, flashA);
  judge->_effectLeft = flash(kAreaLeft, flashA);
  judge->_effectRight = flash(kAreaRight, flashA);
  judge->_effectCornerLeft = flash(kAreaCornerLeft, flashB);
  judge->_effectCornerRight = flash(kAreaCornerRight, flashB);
  judge->_centerNormal = MarkerNormalPicture();
  judge->_centerCritical = MarkerCriticalPicture();
  judge->_matCenter = kit::Unlit(Color::White(), "", true);
  // The marker quad is drawn with this material, so the judge changes the marker's look by
  // swapping this texture for the critical one.
  judge->_matCenter->mainTexture = judge->_centerNormal;
  judge->_prefabGoalSuccess = Quad("GoalMarker", {0, 1, 0}, {1, 1}, judge->_matCenter);
  {
    GameObject* fx = GameObject::Create("GoalEffect");
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    // Neither waking up nor looping may start it: the burst is meant to be played on demand. At
    // 120 a second for 0.6 s it gives about 72 particles, and with a life of 1.2 s the last are
    // gone some 1.8 s after the start.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.6f;
    ps->rateOverTime = 120;
    ps->lifetime = 1.2f;
    ps->spreadAngle = 70;
    ps->startSpeedMin = 2;
    ps->startSpeedMax = 6;
    ps->gravityModifier = 0.3f;
    ps->startSize = 0.12f;
    ps->endSize = 0.05f;
    ps->colorOverLife = {Color::Rgb8(255, 220, 60), Color(1, 1, 1, 0)};
    judge->GoalEffect = fx;
    judge->GoalParticle = ps;
    fx->SetActive(false);
  }

  // ---- The spot, the shooting frame and the ball -------------------------------------
  GameObject* spot = kit::Drawn("PenaltySpot", MakePlane(0.3f, 0.3f), {kit::Unlit(Color::White(), "UI/circle", true)});
  // Lifted 4 mm off the grass, which lies at 0, so the two flat surfaces do not flicker through
  // each other.
  spot->transform.SetPosition({kSpot.x, 0.004f, kSpot.z});
  GameObject* frame = GameObject::Create("ShootingFrame");  // turned toward the goal at every turn
  GameObject* ball = GameObject::Create("Ball");
  ball->tag = "Ball";
  ball->transform.SetPosition(kSpot);
  auto* body = ball->AddComponent<eng::Rigidbody>();
  body->mass = kBallMass;
  body->drag = 0;
  body->angularDrag = 0.5f;
  // A fast ball can cross a thin obstacle between two physics steps: at 30 m/s and a step of 0.02
  // s it moves 0.6 m, while the goal panels are 0.1 m thick. Continuous detection sweeps the path
  // between steps.
  body->collisionDetection = eng::CollisionDetectionMode::Continuous;
  body->maxAngularVelocity = 100;
  auto* col = ball->AddComponent<eng::SphereCollider>();
  col->radius = kBallRadius;
  col->material.bounciness = kBallBounce;
  col->material.friction = 0.5f;
  // One child model per ball design, all sharing a single mesh. Entry i wears the picture Balls/i,
  // so the list's order must follow the picture numbers.
  std::vector<GameObject*> ballLooks;
  {
    auto mesh = MakeBall(kBallRadius);
    for (int i = 0; i < kBallLooks; ++i)
      ballLooks.push_back(kit::Drawn("BallLook" + std::to_string(i), mesh,
                                     {kit::Lit(Color::White(), "Balls/" + std::to_string(i))}, &ball->transform));
  }
  auto* trail = ball->AddComponent<eng::TrailRenderer>();
  trail->time = 1;
  trail->startWidth = kBallRadius * 1.2f;
  trail->endWidth = 0;
  trail->startColor = Color(1, 1, 1, 0.35f);
  // The shadow is an object of its own and not a child of the ball, so the ball's spin does not
  // turn it. The shooter gets it along with the ball.
  GameObject* shadow = GameObject::Create("BallShadow");
  auto* blob = shadow->AddComponent<eng::BlobShadow>();
  blob->size = kBallRadius * 3;
  blob->opacity = 0.55f;
  // The shooter sits on the ball itself and is given the ball's body, the frame it aims from, the
  // shadow and the trail. Its marker and its link to the game play are set further down, once
  // those exist.
  auto* shoot = ball->AddComponent<ShootAI>();
  shoot->_ball = body;
  shoot->_ballParent = frame;
  shoot->_ballShadow = shadow;
  shoot->_effect = trail;
  shoot->_ballControlLimit = kBallControlLimit;
  shoot->_enableTouch = true;
  shoot->_canControlBall = true;
  shoot->_curveLevel = kCurveLevel;
  shoot->_difficulty = kDifficulty;
  shoot->_animationCurve.keys = {{0, 0.3f}, {1, 0.8f}};

  // ---- The predictor and the keeper plane --------------------------------------------
  GameObject* plane = Point("KeeperPlane", {0, 0, kKeeperZ});
  plane->transform.SetRotation(eng::LookRotation({0, 1, 0}, {0, 0, -1}));  // its up axis along the line's normal
  // The predictor and its marker are one object: it lies in the keeper's plane, and both the
  // keeper's side and the shooter refer to it.
  GameObject* targetGo = Point("BallTarget", {0, 1, kKeeperZ});
  auto* target = targetGo->AddComponent<BallTarget>();
  target->_ball = ball;
  target->_ballTarget = targetGo;  // the keeper reads the marker the predictor moves
  target->_ballTargetPrevious = Point("BallTargetPrevious", kSpot);
  target->_endPoint = plane;
  shoot->_ballTarget = targetGo;

  // ---- The keeper, its reference copy and its body parts ---------------------------------
  std::vector<std::shared_ptr<eng::AnimatorController>> keeperCtrls, cloneCtrls;
  // Keeper and clone controllers are made in pairs, one per level, so the same index means the
  // same level in both lists. Both figures start with the controllers of level 0.
  for (int l = 0; l < GoalKeeperLevel::kLevelCount; ++l) {
    keeperCtrls.push_back(PenaltyKeeperController(l));
    cloneCtrls.push_back(PenaltyKeeperCloneController(l));
  }
  auto keeperFig = kit::MakeFigure("GoalKeeper", "Kits/keeper_away", Color::Rgb8(30, 30, 30), Color::Rgb8(30, 30, 30),
                                   Color::Rgb8(224, 172, 130), Color::Rgb8(60, 40, 20), keeperCtrls[0]);
  GameObject* keeper = keeperFig.root;
  keeper->tag = "Player";
  keeper->transform.SetPosition({0, 0, kKeeperZ});
  // The keeper faces down the negative z axis, where the kicker and the obstacles stand.
  keeper->transform.SetRotation(eng::LookRotation({0, 0, -1}));
  keeper->AddComponent<eng::BlobShadow>()->size = 1.2f;
  auto* keeperCloth = keeper->AddComponent<ClothChange>();
  keeperCloth->is_player_team = false;  // the player shoots first: the keeper is the opponent's
  auto* keeperRenderer = keeperFig.model->GetComponent<eng::MeshRenderer>();
  auto* keeperRig = keeperFig.model->GetComponent<eng::Rig>();
  auto* gk = keeper->AddComponent<GoalKeeper>();
  gk->_animator = keeperFig.animator;
  gk->_goalKeeperZ = kKeeperZ;
  // The first weight climbs quickly, 0.6 by a quarter of the way, and is full from the half on.
  // The second is full up to 6 and gone by 12.
  gk->unityFreeHitWeight.keys = {{0, 0}, {0.25f, 0.6f}, {0.5f, 1}, {1, 1}};
  gk->distanceWeight.keys = {{0, 1}, {6, 1}, {12, 0}};
  auto* fly = keeper->AddComponent<GoalKeeperHorizontalFly>();
  fly->_animator = keeperFig.animator;
  // Most of the dive falls between 0.15 and 0.5, where the curve goes from 0.1 to 0.9. It is
  // complete at 0.6 and holds there to the end.
  fly->_curve.keys = {{0, 0}, {0.15f, 0.1f}, {0.5f, 0.9f}, {0.6f, 1}, {1, 1}};
  keeper->AddComponent<GoalKeeperRootMotion>()->_animator = keeperFig.animator;
  struct Part { eng::Bone bone; float r; Vec3 offset; };
  // Each sphere covers part of a limb, so the offset moves it off its joint: negative y carries it
  // down an arm or leg toward the next joint, while the chest and head spheres sit above theirs.
  const Part parts[] = {
      {eng::Bone::LeftHand, kHandRadius, {0, -0.06f, 0}}, {eng::Bone::RightHand, kHandRadius, {0, -0.06f, 0}},
      {eng::Bone::LeftLowerArm, kArmRadius, {0, -0.1f, 0}}, {eng::Bone::RightLowerArm, kArmRadius, {0, -0.1f, 0}},
      {eng::Bone::LeftUpperArm, kArmRadius, {0, -0.12f, 0}}, {eng::Bone::RightUpperArm, kArmRadius, {0, -0.12f, 0}},
      {eng::Bone::Chest, kChestRadius, {0, 0.05f, 0}}, {eng::Bone::Spine, kChestRadius, {0, 0, 0}},
      {eng::Bone::Hips, kHipsRadius, {0, 0, 0}}, {eng::Bone::Head, kHeadRadius, {0, 0.1f, 0}},
      {eng::Bone::LeftLowerLeg, kLegRadius, {0, -0.15f, 0}}, {eng::Bone::RightLowerLeg, kLegRadius, {0, -0.15f, 0}},
      {eng::Bone::LeftUpperLeg, kLegRadius, {0, -0.2f, 0}}, {eng::Bone::RightUpperLeg, kLegRadius, {0, -0.2f, 0}},
  };
  for (const Part& p : parts) {
    GameObject* hb = GameObject::Create(std::string("KeeperHitbox_") + eng::kHumanoidRig[size_t(p.bone)].name);
    hb->tag = "Player";
    auto* hbBody = hb->AddComponent<eng::Rigidbody>();
    // Kinematic and without gravity, so the ball bounces off the spheres but cannot push them:
    // their place comes from the bones, not from physics.
    hbBody->isKinematic = true;
    hbBody->useGravity = false;
    auto* sc = hb->AddComponent<eng::SphereCollider>();
    sc->radius = p.r;
    auto* k = hb->AddComponent<KeeperHitbox>();
    k->keeper = gk;
    k->bone = keeperRig->bone(p.bone);
    k->offset = p.offset;
    // Placed on the bone at once, so the spheres are not heaped together at the origin, in the
    // middle of the goal, before they first follow the keeper.
    hb->transform.SetPosition(k->bone->position());
  }
  auto cloneFig = kit::MakeFigure("GoalKeeperClone", "Kits/keeper_away", Color::Black(), Color::Black(), Color::White(),
                                  Color::Black(), cloneCtrls[0]);
  cloneFig.root->transform.SetPosition({40, 0, 30});  // out of sight; it is never drawn
  cloneFig.root->transform.SetRotation(eng::LookRotation({0, 0, -1}));
  // Only the drawing is switched off. The object stays active, since its animator and its hand
  // bones are what the clone is for.
  cloneFig.model->GetComponent<eng::MeshRenderer>()->SetEnabled(false);
  auto* clone = cloneFig.root->AddComponent<GoalKeeperClone>();
  auto* cloneRig = cloneFig.model->GetComponent<eng::Rig>();
  clone->_pointLeft = cloneRig->bone(eng::Bone::LeftHand);
  clone->_pointRight = cloneRig->bone(eng::Bone::RightHand);
  clone->_animator = cloneFig.animator;
  auto* levels = keeper->AddComponent<GoalKeeperLevel>();
  levels->_animator = keeperFig.animator;
  // Both lists are indexed by level and must stay the same length and in the same order, so that
  // keeper and copy play matching animations.
  levels->_animatorControllers = keeperCtrls;
  levels->_animatorControllerClones = cloneCtrls;
  // From behind the goal the keeper shows through: skin, shorts and kit take the see-through shader.
  keeperRenderer->materials[0]->SetShader("Transparent/Diffuse");
  keeperRenderer->materials[3]->SetShader("Transparent/Diffuse");

  // ---- The kicker ------------------------------------------------------------------------------
  auto kickerFig = kit::MakeFigure("Kicker", "Kits/shop_0", Color::White(), Color::White(), Color::Rgb8(198, 134, 90),
                                   Color::Rgb8(30, 22, 16), PenaltyKickerController());
  kickerFig.root->AddComponent<eng::BlobShadow>()->size = 1.0f;
  auto* kickerCloth = kickerFig.root->AddComponent<ClothChange>();

  // ---- Cameras, slow motion, pacing ---------------------------------------------------------------
  GameObject* mainCam = GameObject::Create("MainCamera");
  mainCam->tag = "MainCamera";
  auto* mc = mainCam->AddComponent<eng::Camera>();
  mc->nearClipPlane = 0.3f;
  mc->farClipPlane = 500;
  mainCam->AddComponent<SmoothLookAt>();
  GameObject* backCam = GameObject::Create("BackCamera");
  auto* bc = backCam->AddComponent<eng::Camera>();
  bc->nearClipPlane = 0.3f;
  bc->farClipPlane = 500;
  bc->fieldOfView = 40;
  // The back camera starts off, which leaves the front camera as the opening view.
  backCam->SetActive(false);
  GameObject* camMgr = GameObject::Create("CameraManager");
  auto* cm = camMgr->AddComponent<CameraManager>();
  cm->_cameraMain = mainCam;
  cm->_cameraBack = backCam;
  cm->_camerasMain = {mc};
  auto* sw = camMgr->AddComponent<SwitchCamera>();
  sw->_cameraFront = mainCam;
  sw->_cameraBack = backCam;
  // These are taken after the keeper's materials 0 and 3 got the see-through shader. The indices
  // here must stay in step with the ones set there, so that the switch works on the right body
  // parts.
  sw->_matGK1 = keeperRenderer->materials[0];
  sw->_matGK2 = keeperRenderer->materials[3];
  sw->_matGK3 = keeperRenderer->materials[2];
  sw->_matNetGoal = goal.net;
  sw->keeperRenderer = keeperRenderer;
  GameObject* slow = GameObject::Create("SlowMotion");
  slow->AddComponent<SlowMotion>()->ball = ball;
  GameObject* manager = GameObject::Create("GameManager");
  manager->AddComponent<AutoResetAfterShootFinish>()->resetAfter = kResetAfter;
  manager->AddComponent<DemoShoot>()->initialGKLevel = kInitialKeeperLevel;

  // ---- The wall pool (down at every shoot-out turn) -------------------------------------------------
  GameObject* wallGo = GameObject::Create("Wall");
  auto* wall = wallGo->AddComponent<Wall>();
  wall->_poleLeft = goal.poleLeft;
  wall->_poleRight = goal.poleRight;
  // Six bodies wearing the opponent's numbered kit, numbers 2 to 7. This uses the opponent as
  // settled at the top, so a clash with the own team is already resolved.
  for (int i = 0; i < 6; ++i) {
    auto f = kit::MakeFigure("WallPlayer" + std::to_string(i), NumberedKitPath("Kits/team_" + std::to_string(opponent), i + 2),
                             Team(opponent).kit.shorts, Team(opponent).kit.socks, Color::Rgb8(210, 160, 120),
                             Color::Rgb8(40, 30, 20), PenaltyKickerController());
    f.root->tag = "Wall";
    auto* cap = f.root->AddComponent<eng::CapsuleCollider>();
    cap->radius = 0.3f;
    cap->height = 1.8f;
    // The centre is half of the 1.8 height, so the capsule stands with its foot on the ground and
    // not half sunk into it.
    cap->center = {0, 0.9f, 0};
    f.root->transform.SetRotation(eng::LookRotation({0, 0, -1}));
    // Body and renderer are added together, so entry i of both lists belongs to the same player.
    wall->_bodiesEditor.push_back(f.root);
    wall->_renderers.push_back(f.model->GetComponent<eng::MeshRenderer>());
  }

  // ---- The level layouts -------------------------------------------------------------------------------
  GameObject* levelsGo = GameObject::Create("LevelLayouts");
  auto* levelMap = levelsGo->AddComponent<LevelHandler>();
  auto obstacleMat = kit::Lit(Color::Rgb8(230, 90, 20));
  // The position is the box's centre, and the collider takes the size of the mesh, so what the
  // ball hits is what is seen. The obstacles share one material.
  auto obstacle = [&](Transform* layout, const std::string& name, Vec3 c, Vec3 size) {
    GameObject* o = kit::Drawn(name, MakeBox(size), {obstacleMat}, layout);
    o->transform.SetPosition(c);
    o->tag = "Obstacle";
    o->AddComponent<eng::BoxCollider>()->size = size;
    return o;
  };
  auto dummy = [&](Transform* layout, const std::string& name, float x, float z) {
    // A height of 1.8 centred at 0.9 puts the dummy's foot on the grass.
    return obstacle(layout, name, {x, 0.9f, z}, {0.6f, 1.8f, 0.35f});
  };
  // Each level gets a layout, even an empty one: levels without a case, such as 0, reach the
  // default and are still added below, so that Levels[n] is the layout of level n.
  for (int L = 0; L <= LevelHandler::kLastLevel; ++L) {
    GameObject* layout = GameObject::Create("Level" + std::to_string(L), &levelsGo->transform);
    Transform* t = &layout->transform;
    switch (L) {
      case 1: dummy(t, "Dummy", -1.2f, -9); break;
      // The dummies are 0.6 wide, so at x = -1.5 and 1.5 they leave a gap from -1.2 to 1.2, which
      // is 2.4 wide.
      case 2: dummy(t, "Dummy", -1.5f, -9); dummy(t, "Dummy", 1.5f, -9); break;
      case 3: dummy(t, "Slider", -3, -8); break;  // slides to x = 3 and back
      case 4: obstacle(t, "Bar", {-5, 1.2f, -6}, {1.2f, 0.3f, 0.3f}); break;  // slides to x = 5 and back
      case 5:
      case 7: {
        // Levels 5 and 7 share this wall of six panels over the goal's mouth. Centres lie at x =
        // -2.44, 0 and 2.44 and at y = 0.61 and 1.83, so panels of 2.4 by 1.2 leave slits of 0.04
        // between columns and 0.02 between rows.
        GameObject* spots = GameObject::Create("GoalSpots", t);
        spots->AddComponent<GoalSpotMode>();
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < 3; ++c) {
            GameObject* panel = obstacle(&spots->transform, "Panel", {-2.44f + 2.44f * c, 0.61f + 1.22f * r, 0.3f},
                                         {2.4f, 1.2f, 0.1f});
            (void)panel;
          }
        break;
      }
      // Centres 0.7 apart with widths of 0.6 leave slits of only 0.1, so the three act as one
      // block from x = -1 to x = 1.
      case 6: dummy(t, "Dummy", -0.7f, -9); dummy(t, "Dummy", 0, -9); dummy(t, "Dummy", 0.7f, -9); break;
      // The third dummy stands nearer the kicker, at z = -12, and covers the middle that the two
      // at z = -7 leave open.
      case 8: dummy(t, "Dummy", -2, -7); dummy(t, "Dummy", 2, -7); dummy(t, "Dummy", 0, -12); break;
      case 9:
        dummy(t, "Slider", -5, -7);                               // slides to x = 5 and back
        obstacle(t, "Riser", {0, 2.2f, -4}, {3, 0.3f, 0.3f});      // rises and falls to y = 1
        break;
      default: break;
    }
    levelMap->Levels.push_back(layout);
  }

  // ---- Sound ----------------------------------------------------------------------------------------------
  {
    GameObject* sm = GameObject::Create("Sound_Manager");
    auto* mgr = sm->AddComponent<Sound_Manager>();
    mgr->CollectAllAudiosources = true;  // the crowd's ambience under the shoot-out
    mgr->UseDefaultClips();
    GameObject* cat = GameObject::Create("SoundManager");
    cat->AddComponent<SoundManager>();
    cat->AddComponent<SimpleSoundLogic>();
  }

  // ---- The screens --------------------------------------------------------------------------------------
  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  canvas->fitInside = true;  // every button and window on screen at any window shape
  Transform* root = &canvas->gameObject->transform;
  GameObject* pgGo = GameObject::Create("PaneltyGamePlay");
  // Made before the screens because the score bar and both windows add their texts, flags and
  // icons to it as they are built. What it needs from later parts is set near the end.
  auto* pg = pgGo->AddComponent<PaneltyGamePlay>();
  pg->PlayerAnimator = kickerFig.animator;
  pg->Kicker = kickerFig.root;
  pg->BallTrans = ball;
  pg->SwitchTime = kSwitchTime;
  pg->Flags = uikit::FlagTable();
  pg->TeamNames = uikit::NameTable();
  pg->Balls = ballLooks;
  pg->GoalOnSprite = GoalOnPicture();
  pg->GoalOffSprite = GoalOffPicture();
  // It holds the outfits of both the keeper and the kicker, as the two sides trade those roles
  // between kicks.
  pg->KeeperClothChange = keeperCloth;
  pg->PlayerClothChange = kickerCloth;
  // The link back from the shooter, possible only now that the game play object exists.
  shoot->paneltyGamePlay = pg;

  // The score bar: flags, codes, scores and five kick icons a side.
  GameObject* bar = uikit::Box(root, "ScoreBar", Color(0, 0, 0, 0.55f), {0.5f, 1}, {0, -70}, {980, 120})->gameObject;
  {
    Transform* b = &bar->transform;
    const auto codes = uikit::CodeTable();
    pg->PlayerFlags.push_back(uikit::Flag(b, "PlayerFlag", userTeam, {0.5f, 0.5f}, {-420, 18}, {110, 70}));
    pg->OpponentFlags.push_back(uikit::Flag(b, "OpponentFlag", opponent, {0.5f, 0.5f}, {420, 18}, {110, 70}));
    uikit::Label(b, "PlayerCode", CheckedEntry(codes, userTeam, keys::kFlagPlayerNo), 30, {0.5f, 0.5f}, {-420, -38}, {140, 40});
    uikit::Label(b, "OpponentCode", CheckedEntry(codes, opponent, keys::kFlagOplayerNo), 30, {0.5f, 0.5f}, {420, -38}, {140, 40});
    pg->PlayerScoreTexts.push_back(uikit::Label(b, "PlayerScore", "0", 72, {0.5f, 0.5f}, {-60, 8}, {100, 100}));
    pg->OpponentScoreTexts.push_back(uikit::Label(b, "OpponentScore", "0", 72, {0.5f, 0.5f}, {60, 8}, {100, 100}));
    uikit::Label(b, "Dash", "-", 72, {0.5f, 0.5f}, {0, 8}, {40, 100});
    // The two rows mirror each other: the player's run from -330 to -122 and the opponent's from
    // 122 to 330. A step of 52 leaves 6 between icons 46 wide. Both lists run left to right on the
    // screen.
    for (int i = 0; i < 5; ++i) {
      pg->PlayerGoalIcons.push_back(Icon(b, "PlayerIcon" + std::to_string(i), {0.5f, 0.5f}, {-330 + 52.0f * i, -20}));
      pg->OpponentGoalIcons.push_back(Icon(b, "OpponentIcon" + std::to_string(i), {0.5f, 0.5f}, {122 + 52.0f * i, -20}));
    }
  }
  // The action is given as text, class and method, so renaming PauseGame means changing this
  // string too; the compiler will not catch a mismatch.
  ui::Button* pauseBtn = menu::Button(root, "Pause", "II", "PaneltyGamePlay.PauseGame", {}, {1, 1}, {-80, -70},
                                      {110, 110}, menu::Style::Secondary);
  pauseBtn->navigable = false;  // Escape presses it; Space and Return are the kick's
  pauseBtn->cancel = true;

  // The keeper panel: two big buttons while the player keeps goal, the swipe hint while shooting.
  GameObject* keeperPanel = GameObject::Create("KeeperPanel", root);
  // The panel fills the screen, so the corner anchors of the buttons below mean the corners of the
  // screen.
  ui::RectTransform::Of(keeperPanel)->StretchToParent();
  auto* gkhfd = keeperPanel->AddComponent<GKHorizontalFlyDebug>();
  KeeperButton* left = KeeperButton::Create(&keeperPanel->transform, "GKLeft", "<", "GKHorizontalFlyDebug.OnClick_GKMoveLeft");
  ui::RectTransform::Of(left->gameObject)->SetRect({0, 0}, {170, 200}, {230, 230});
  KeeperButton* right =
      KeeperButton::Create(&keeperPanel->transform, "GKRight", ">", "GKHorizontalFlyDebug.OnClick_GKMoveRight");
  ui::RectTransform::Of(right->gameObject)->SetRect({1, 0}, {-170, 200}, {230, 230});
  ui::Text* hint = uikit::Label(&keeperPanel->transform, "SwipeHint", "SWIPE UP TO SHOOT", 40, {0.5f, 1}, {0, -170}, {900, 60});
  left->navigable = right->navigable = false;  // the arrows walk the keeper, they do not move a focus
  gkhfd->_buttonGKLeft = left->gameObject;
  gkhfd->_buttonGKRight = right->gameObject;
  // There is no button for shooting, so the swipe hint takes that slot and is shown or hidden in
  // its place.
  gkhfd->_buttonShoot = hint->gameObject;
  // The player shoots first, so the keeper buttons start hidden and the hint starts visible.
  left->gameObject->SetActive(false);
  right->gameObject->SetActive(false);

  // The computer shooter's panel: the last bend within its range. The read-out
  // is for tuning the computer's kicks, so it is kept but not drawn.
  GameObject* aiPanel = GameObject::Create("ShootAIPanel", root);
  ui::RectTransform::Of(aiPanel)->StretchToParent();
  auto* aiDebug = aiPanel->AddComponent<ShootAIDebug>();
  aiDebug->curveRangeLabel = uikit::Label(&aiPanel->transform, "Bend", "", 26, {0, 1}, {110, -40}, {200, 40},
                                          Color(1, 1, 1, 0.6f));
  aiDebug->curveRangeLabel->gameObject->SetActive(false);

  // The switch effect between kicks: a short white flash.
  ui::Panel* switchFx = ui::Panel::Create(root, "SwitchEffect", Color(1, 1, 1, 0.25f));
  // The flash covers the whole screen, so it must let touches through to the controls beneath it.
  switchFx->raycastTarget = false;
  struct HideAfter : eng::Component {
    float seconds = 0.6f;
    // Runs each time the effect is switched on, so whoever shows it need not hide it again: it
    // goes off by itself 0.6 s later.
    void OnEnable() override { Invoke([this] { gameObject->SetActive(false); }, seconds); }
  };
  switchFx->gameObject->AddComponent<HideAfter>();
  switchFx->gameObject->SetActive(false);

  // The pause window: a card in the menus' style over the dimmed stage, the
  // score so far, and the way on. The buttons sit on the screen itself, over
  // the card, so scripts find them at the same paths whatever the card's look.
  ui::Panel* pause = ui::Panel::Create(root, "PauseScreen", Color(0, 0, 0, 0.6f));
  {
    Transform* p = &pause->gameObject->transform;
    // The card is only a backdrop and takes no touches; the dimmed panel behind it and the buttons
    // over it are separate objects.
    menu::Card(p, "Card", {0.5f, 0.5f}, {0, 0}, {1200, 840})->raycastTarget = false;
    menu::Label(p, "Title", "PAUSED", 80, {0.5f, 0.5f}, {0, 330}, {800, 120}, menu::colour::Gold);
    ScoreHeader(p, pg, userTeam, opponent, 130);
    ui::Button* resume = menu::Button(p, "Resume", "RESUME", "PaneltyGamePlay.ResumeGame", {}, {0.5f, 0.5f},
                                      {0, -150}, {480, 124}, menu::Style::Accent);
    resume->preferFocus = true;
    // The same key that pauses the game resumes it here, while the preferred focus puts Return on
    // RESUME as well.
    resume->cancel = true;
    menu::Button(p, "Restart", "RESTART", "PaneltyGamePlay.RestartGame", {}, {0.5f, 0.5f}, {-250, -310}, {400, 104},
                 menu::Style::Secondary);
    menu::Button(p, "Menu", "MENU", "PaneltyGamePlay.BackToMain", {}, {0.5f, 0.5f}, {250, -310}, {400, 104},
                 menu::Style::Plain);
  }
  pause->gameObject->SetActive(false);

  // The result window: the verdict on a gold band for a win (a grey one
  // otherwise), both flags and the final score, the reward, and the buttons:
  // NEXT LEVEL over MENU and RESTART when a level was won.
  ui::Panel* over = ui::Panel::Create(root, "GameOverScreen", Color(0, 0, 0, 0.6f));
  {
    Transform* p = &over->gameObject->transform;
    menu::Card(p, "Card", {0.5f, 0.5f}, {0, 0}, {1400, 920})->raycastTarget = false;
    ui::Image* win = menu::Card(p, "WinEffect", {0.5f, 0.5f}, {0, 320}, {1300, 150}, Color(1, 0.78f, 0.2f, 0.45f));
    ui::Image* fail = menu::Card(p, "FailEffect", {0.5f, 0.5f}, {0, 320}, {1300, 150}, Color(0.45f, 0.5f, 0.62f, 0.45f));
    // Win and fail bands lie in the same place and both start hidden, so only the one that fits
    // the result should be switched on. The result text is made after them and so lies on top.
    win->raycastTarget = fail->raycastTarget = false;
    win->gameObject->SetActive(false);
    fail->gameObject->SetActive(false);
    pg->WinEffect = win->gameObject;
    pg->FailEffect = fail->gameObject;
    pg->GameOverResult = menu::Label(p, "Result", "", 70, {0.5f, 0.5f}, {0, 320}, {1240, 120});
    ScoreHeader(p, pg, userTeam, opponent, 110);
    pg->XPReward = menu::Label(p, "Reward", "", 56, {0.5f, 0.5f}, {0, -90}, {800, 80}, menu::colour::Gold);
    // This one goes to the level handler and not to the game play object. Both keep a pointer to
    // the button, the handler getting its own from the game play object further down.
    pg->NextButton = menu::Button(p, "Next", "NEXT LEVEL", "LevelHandler.Next", {}, {0.5f, 0.5f}, {0, -215},
                                  {480, 112}, menu::Style::Accent)->gameObject;
    // Escape leaves for the menu and Return restarts, so the two ways out of the result window
    // have a key each.
    menu::Button(p, "Menu", "MENU", "PaneltyGamePlay.BackToMain", {}, {0.5f, 0.5f}, {-250, -355}, {400, 104},
                 menu::Style::Plain)->cancel = true;
    menu::Button(p, "Restart", "RESTART", "PaneltyGamePlay.RestartGame", {}, {0.5f, 0.5f}, {250, -355}, {400, 104},
                 menu::Style::Primary)->preferFocus = true;
  }
  // The result window brings the banner, then an interstitial 2 s later.
  over->gameObject->AddComponent<ShowBannerRectangle>();
  over->gameObject->SetActive(false);

  // The lessons of a first shoot-out, over the play screen; the general loader for leaving.
  BuildPenaltyTutorial(root);
  eng::GameObject* loading = BuildLoadingOverlay(root)->gameObject;

  // The late half of the wiring: these parts did not exist when the game play object was made.
  pg->_GKHFD = gkhfd;
  pg->_switchCamera = sw;
  pg->_shootAIDebug = aiDebug;
  pg->PauseScreen = pause->gameObject;
  pg->GameOverScreen = over->gameObject;
  pg->SwitchEffect = switchFx->gameObject;
  pg->LoadingScreen = loading;
  // The four parts of the play screen are grouped so they can be handled as one. The swipe hint
  // and the keeper buttons come along as children of the keeper panel.
  pg->PlayScreen = {bar, pauseBtn->gameObject, keeperPanel, aiPanel};
  levelMap->NextBtoon = pg->NextButton;
  levelMap->LoadingScreen = loading;

  // Kicking with the keys or a controller: a ring in the goal to aim with.
  {
    // The ring floats 5 cm in front of the goal line, on the kicker's side, and is half a metre
    // wide. It stays hidden until aiming by keys needs it, so players who swipe do not see it.
    GameObject* ringGo = Quad("AimRing", {1.5f, 1, -0.05f}, {0.5f, 0.5f}, kit::Unlit(Color(1, 0.85f, 0.1f, 0.9f), "UI/circle", true));
    ringGo->SetActive(false);
    auto* aim = pgGo->AddComponent<KeyAim>();
    aim->ring = ringGo;
    aim->hint = hint;
  }

  // The autoplay bot plays the player's side.
  pgGo->AddComponent<PenaltyBot>();
}

}  // namespace game

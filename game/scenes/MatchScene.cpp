#include "game/scenes/MatchScene.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/assets/Meshes.h"
#include "game/assets/Teams.h"
#include "game/assets/Textures.h"
#include "game/audio/Sound_Manager.h"
#include "game/bot/MatchBot.h"
#include "game/match/Camera_Script.h"
#include "game/match/FlythroughCameraController.h"
#include "game/match/GoalKeeperJump.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/InGameState_Script.h"
#include "game/match/MatchAnimations.h"
#include "game/match/PitchTriggers.h"
#include "game/match/Player_Script.h"
#include "game/match/Referee.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayPlayer.h"
#include "game/matchflow/ReplayRecord.h"
#include "game/matchflow/replay.h"
#include "game/scenes/MatchHud.h"
#include "game/scenes/MatchSceneData.h"
#include "game/scenes/SceneKit.h"
#include "game/state/GameValues.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Vec3;
using namespace matchdata;
using kit::Drawn;
using kit::Lit;
using kit::Marker;
using kit::TriggerBox;

namespace {

// One end of the pitch. `sign` is +1 for the computer's goal (+z), -1 for the user's.
struct End {
  float sign;
  GameObject* keeper = nullptr;
  GameObject* goalMouth = nullptr;  // the centre of the goal line
  GameObject* area = nullptr;       // the penalty area (Corner_Script's box, Area_Script)
  GameObject* flagLeft = nullptr;   // corner flag at x = -34
  GameObject* flagRight = nullptr;  // corner flag at x = +34
  GameObject* goalKickSpot = nullptr;
  GameObject* keeperCamera = nullptr;
  std::vector<GameObject*> replayCameras;
};

void BuildStadium() {
  eng::RenderSettings::ambientLight = Color(0.46f, 0.48f, 0.52f);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform.SetEulerAngles({52, -35, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->intensity = 1.05f;
  light->color = Color(1.0f, 0.97f, 0.9f);

  // The playing surface: mown grass under the painted lines.
  GameObject* pitch = Drawn("Pitch", MakePlane(kHalfWidth * 2 + 26, kHalfLength * 2 + 30, {8, 10}, 1),
                            {Lit(Color::White(), "Textures/grass_0")});
  pitch->transform.SetPosition({0, kGround - 0.002f, 0});
  auto lines = kit::Unlit(Color::White(), "Textures/pitch_lines", true);
  GameObject* lineQuad = Drawn("PitchLines", MakePlane(kHalfWidth * 2 + 0.4f, kHalfLength * 2 + 0.4f), {lines});
  lineQuad->transform.SetPosition({0, kGround + 0.003f, 0});
  lineQuad->transform.SetEulerAngles({0, 90, 0});
  // The ground the ball bounces on.
  GameObject* ground = kit::SolidBox("Ground", {0, kGround - 0.5f, 0}, {120, 1, 140});
  ground->tag = "ground";
  if (auto* c = ground->GetComponent<eng::Collider>()) {
    c->material.bounciness = 0.45f;
    c->material.friction = 0.6f;
  }
  // Walls behind the boards keep the ball in the stadium.
  kit::SolidBox("WallEast", {kHalfWidth + 5.5f, 4, 0}, {1, 8, 130});
  kit::SolidBox("WallWest", {-kHalfWidth - 5.5f, 4, 0}, {1, 8, 130});
  kit::SolidBox("WallNorth", {0, 4, kHalfLength + 5.5f}, {90, 8, 1});
  kit::SolidBox("WallSouth", {0, 4, -kHalfLength - 5.5f}, {90, 8, 1});

  // Advertising boards around the pitch: a tall texture of four stacked images.
  auto boardMesh = MakeAdBoard(6, 0.9f);
  int b = 0;
  auto board = [&](Vec3 pos, float yaw) {
    auto m = Lit(Color::White(), "Textures/adboards");
    m->mainTextureScale = {1, 0.25f};
    m->mainTextureOffset = {0, 0.25f * float(b++ % 4)};
    GameObject* go = Drawn("AdBoard", boardMesh, {m});
    go->transform.SetPosition(pos);
    go->transform.SetEulerAngles({0, yaw, 0});
  };
  for (float z = -48; z <= 48.1f; z += 6) {
    board({kHalfWidth + 4.5f, 0, z}, -90);
    board({-kHalfWidth - 4.5f, 0, z}, 90);
  }
  for (float x = -30; x <= 30.1f; x += 6) {
    if (std::abs(x) < 6) continue;  // behind the goals the boards leave room for the net
    board({x, 0, kHalfLength + 4.5f}, 180);
    board({x, 0, -kHalfLength - 4.5f}, 0);
  }
  // Stands with the crowd on all four sides.
  auto standMat = Lit(Color::Rgb8(150, 150, 160));
  auto crowdMat = Lit(Color::White(), "Textures/crowd");
  auto stand = [&](Vec3 pos, float yaw, float length) {
    GameObject* s = Drawn("Stand", MakeStand(length, 12, 0.9f, 0.5f), {standMat, crowdMat});
    s->transform.SetPosition(pos);
    s->transform.SetEulerAngles({0, yaw, 0});
  };
  // Set back far enough that the close camera behind a corner taker stands in
  // front of them, between the boards and the first tier.
  stand({kHalfWidth + 12, 0, 0}, -90, 150);
  stand({-kHalfWidth - 12, 0, 0}, 90, 150);
  stand({0, 0, kHalfLength + 14}, 180, 100);
  stand({0, 0, -kHalfLength - 14}, 0, 100);
}

void BuildGoal(End& end) {
  const float s = end.sign;
  const float line = s * kHalfLength;
  GameObject* goal = Drawn(s > 0 ? "GoalComputer" : "GoalUser", MakeGoal(kGoalHalfWidth * 2, kGoalHeight, kGoalDepth),
                           {Lit(Color::White()), kit::Lit(Color::White(), "Textures/net")});
  goal->transform.SetPosition({0, kGround, line});
  goal->transform.SetEulerAngles({0, s > 0 ? 0.0f : 180.0f, 0});
  if (auto* r = goal->GetComponent<eng::MeshRenderer>(); r && r->materials.size() > 1) {
    r->materials[1]->SetShader("Transparent/Diffuse");
    r->materials[1]->doubleSided = true;
  }
  // The frame and the net stop the ball.
  const float top = kGround + kGoalHeight;
  for (float x : {-kGoalHalfWidth - kPostRadius, kGoalHalfWidth + kPostRadius}) {
    GameObject* post = GameObject::Create("Post", &goal->transform);
    post->transform.SetPosition({x, kGround + kGoalHeight / 2, line + s * kPostRadius});
    auto* cap = post->AddComponent<eng::CapsuleCollider>();
    cap->radius = kPostRadius;
    cap->height = kGoalHeight + kPostRadius * 2;
    cap->material.bounciness = 0.6f;
    post->tag = "Post";
  }
  GameObject* bar = GameObject::Create("Crossbar", &goal->transform);
  bar->transform.SetPosition({0, top + kPostRadius, line + s * kPostRadius});
  auto* barCap = bar->AddComponent<eng::CapsuleCollider>();
  barCap->radius = kPostRadius;
  barCap->height = kGoalHalfWidth * 2 + kPostRadius * 4;
  barCap->direction = 0;
  barCap->material.bounciness = 0.6f;
  auto net = [&](const char* name, Vec3 c, Vec3 size) {
    GameObject* n = kit::SolidBox(name, c, size, &goal->transform);
    n->tag = "Net";
    if (auto* col = n->GetComponent<eng::Collider>()) col->material.bounciness = 0.05f;
  };
  net("NetBack", {0, kGround + kGoalHeight / 2, line + s * (kGoalDepth + 0.1f)}, {kGoalHalfWidth * 2 + 0.4f, kGoalHeight + 0.2f, 0.2f});
  net("NetTop", {0, top + 0.15f, line + s * kGoalDepth / 2}, {kGoalHalfWidth * 2 + 0.4f, 0.2f, kGoalDepth + 0.2f});
  net("NetLeft", {-kGoalHalfWidth - 0.2f, kGround + kGoalHeight / 2, line + s * kGoalDepth / 2}, {0.2f, kGoalHeight, kGoalDepth});
  net("NetRight", {kGoalHalfWidth + 0.2f, kGround + kGoalHeight / 2, line + s * kGoalDepth / 2}, {0.2f, kGoalHeight, kGoalDepth});

  // Corner flags and markers.
  auto flagMesh = MakeCornerFlag(1.5f);
  for (float x : {-kHalfWidth, kHalfWidth}) {
    GameObject* f = Drawn("CornerFlag", flagMesh, {Lit(Color::White()), Lit(Color::Rgb8(250, 210, 20))});
    f->transform.SetPosition({x, kGround, line});
    (x < 0 ? end.flagLeft : end.flagRight) = f;
  }
  end.goalMouth = Marker(s > 0 ? "goalComputerMouth" : "goalUserMouth", {0, kGround + 1.0f, line});
  end.goalKickSpot = Marker(s > 0 ? "GoalKickSpotComputer" : "GoalKickSpotUser",
                            {0, kGround + kBallRadius, s * kGoalKickSpot}, {0, 0, -s});
}

GameObject* MakeBall(GameObject*& shadow, std::vector<GameObject*>& looks) {
  GameObject* ball = GameObject::Create("soccer_ball");
  ball->tag = "Ball";
  ball->transform.SetPosition({0, kGround + kBallRadius, 0});
  auto* body = ball->AddComponent<eng::Rigidbody>();
  body->mass = kBallMass;
  body->drag = kBallDrag;
  body->angularDrag = kBallAngularDrag;
  body->collisionDetection = eng::CollisionDetectionMode::Continuous;
  body->maxAngularVelocity = 100;  // a ball rolling at 20 m/s spins at 100 rad/s
  auto* col = ball->AddComponent<eng::SphereCollider>();
  col->radius = kBallRadius;
  col->material.bounciness = kBallBounce;
  col->material.friction = 0.4f;
  // One look per shop ball; the state machine shows the selected one.
  auto mesh = game::MakeBall(kBallRadius);
  for (int i = 0; i < kBallLooks; ++i) {
    GameObject* look = Drawn("BallLook" + std::to_string(i), mesh, {Lit(Color::White(), "Balls/" + std::to_string(i))},
                             &ball->transform);
    looks.push_back(look);
  }
  auto* trail = ball->AddComponent<eng::TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = kBallRadius * 1.2f;
  trail->endWidth = 0;
  trail->startColor = Color(1, 1, 1, 0.3f);
  shadow = GameObject::Create("BallShadow");
  auto* blob = shadow->AddComponent<eng::BlobShadow>();
  blob->size = kBallRadius * 3;
  blob->opacity = 0.55f;
  return ball;
}

}  // namespace

void BuildMatchScene() {
  RegisterArtKit();
  eng::Time::fixedDeltaTime = 0.02f;
  eng::Time::maximumDeltaTime = 1.0f / 3;

  const int userTeam = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagPlayerNo), kTeamCount, keys::kFlagPlayerNo);
  const int computerTeam = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo), kTeamCount, keys::kFlagOplayerNo);
  const int userKit = CheckedIndex(GameValues::PlayerUniform, 10, keys::kPlayerUniform);

  BuildStadium();
  End comp{+1}, user{-1};
  BuildGoal(comp);
  BuildGoal(user);
  GameObject* center = Marker("center", {0, kGround + kBallRadius, 0});
  GameObject* goalPoint = Marker("goalPoint", {0, kGround + 1.0f, kHalfLength});
  goalPoint->tag = "GoalPoint";
  GameObject* goalPosition = Marker("goalPosition", {0, kGround + 1.0f, -kHalfLength});

  // ---- The ball --------------------------------------------------------------
  GameObject* shadow = nullptr;
  std::vector<GameObject*> ballLooks;
  GameObject* ball = MakeBall(shadow, ballLooks);
  auto* sphere = ball->AddComponent<Sphere>();
  sphere->shadowBall = shadow;

  // ---- The match camera with the state machine --------------------------------
  GameObject* camGo = GameObject::Create("MatchCamera");
  camGo->tag = "MainCamera";
  camGo->transform.SetPosition({25, 10, 0});
  camGo->transform.LookAt(Vec3(0, 0, 0));
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->fieldOfView = kCameraFov;
  cam->nearClipPlane = 0.5f;
  cam->farClipPlane = 400;
  auto* inGame = camGo->AddComponent<InGameState_Script>();
  auto* follow = camGo->AddComponent<Camera_Script>();
  follow->target = ball;
  follow->inGame = inGame;
  inGame->cameraScript = follow;
  inGame->sphere = sphere;
  inGame->center = &center->transform;
  inGame->Balls = ballLooks;
  sphere->inGame = inGame;

  // ---- Replay rig ------------------------------------------------------------
  GameObject* director = GameObject::Create("ReplayDirector");
  auto* replay = director->AddComponent<ReplayPlayer>();
  replay->max_lenght = 300;  // five seconds at 60 frames a second: the run-up and the goal
  replay->inGameState = inGame;
  replay->Ball = sphere;
  replay->mainCamera = cam;
  auto zone = [&](const char* name, float z0, float z1) {
    GameObject* zg = TriggerBox(name, {0, 5, (z0 + z1) / 2}, {kHalfWidth * 2 + 4, 10, z1 - z0});
    auto* r = zg->AddComponent<Recorder>();
    r->_replay = replay;
    return r;
  };
  replay->recorder1 = zone("RecordZoneComputerHalf", 15, kHalfLength + 3);
  replay->recorder2 = zone("RecordZoneUserHalf", -kHalfLength - 3, -15);
  auto addRecord = [&](GameObject* go, eng::Animator* anim) {
    auto* rec = go->AddComponent<ReplayRecord>();
    rec->oynatici = replay;
    rec->ReplayObject = go;
    rec->animasyon = anim;
    return rec;
  };
  addRecord(ball, nullptr);  // the ball is the reference of the replay's progress

  // Replay cameras: three views of each goal mouth.
  for (End* e : {&comp, &user}) {
    const float s = e->sign;
    const Vec3 mouth{0, kGround + 1.2f, s * kHalfLength};
    const Vec3 spots[3] = {{-14, 5, s * (kHalfLength - 16)}, {0, 3.2f, s * (kHalfLength + 9)}, {18, 9, s * (kHalfLength - 8)}};
    for (int i = 0; i < 3; ++i) {
      GameObject* rc = GameObject::Create(std::string(s > 0 ? "ReplayCamO" : "ReplayCamP") + std::to_string(i));
      rc->transform.SetPosition(spots[i]);
      rc->transform.LookAt(mouth - Vec3(0, 0, s * 4));
      auto* c = rc->AddComponent<eng::Camera>();
      c->depth = 2;
      c->fieldOfView = i == 1 ? 55.0f : 40.0f;
      rc->SetActive(false);
      e->replayCameras.push_back(rc);
    }
  }
  replay->O_Camera = comp.replayCameras;  // the user scores at the computer's goal
  replay->P_Camera = user.replayCameras;

  // ---- Keepers ------------------------------------------------------------------
  auto makeKeeper = [&](End& e, bool userSide) {
    const std::string kitPath = userSide ? "Kits/keeper_home" : "Kits/keeper_away";
    auto f = kit::MakeFigure(userSide ? "KeeperUser" : "KeeperComputer", kitPath, Color::Rgb8(30, 30, 30),
                             Color::Rgb8(30, 30, 30), Color::Rgb8(224, 172, 130), Color::Rgb8(60, 40, 20),
                             KeeperController(), -kKeeperHeightOffset);
    GameObject* k = f.root;
    k->tag = userSide ? "GoalKeeper" : "GoalKeeper_Oponent";
    k->transform.SetPosition({0, 0.3f, e.sign * kKeeperZ});
    k->transform.SetRotation(eng::LookRotation({0, 0, -e.sign}));
    auto* body = k->AddComponent<eng::Rigidbody>();
    body->isKinematic = true;
    auto* cap = k->AddComponent<eng::CapsuleCollider>();
    cap->radius = kKeeperRadius;
    cap->height = kKeeperHeight;
    cap->center = {0, kKeeperHeight / 2 - kKeeperHeightOffset, 0};
    auto* gk = k->AddComponent<GoalKeeper_Script>();
    gk->sphere = sphere;
    gk->inGame = inGame;
    gk->centro_campo = &center->transform;
    gk->hand_bone = f.model->GetComponent<eng::Rig>()->bone(eng::Bone::RightHand);
    gk->thisAnimator = f.animator;
    gk->replayRecord = addRecord(k, f.animator);
    gk->recorder1 = replay->recorder1;
    gk->recorder2 = replay->recorder2;
    k->AddComponent<eng::BlobShadow>()->size = 1.2f;
    replay->GoalKeepers.push_back(gk);
    e.keeper = k;
    return gk;
  };
  GoalKeeper_Script* userKeeper = makeKeeper(user, true);
  GoalKeeper_Script* computerKeeper = makeKeeper(comp, false);

  // ---- Field players --------------------------------------------------------------
  const KitDesc& userShorts = ShopKit(userKit);
  const TeamInfo& compInfo = Team(computerTeam);
  auto makePlayer = [&](bool userSide, const FormationSpot& spot, int index) {
    const float s = userSide ? 1.0f : -1.0f;  // the computer's team is mirrored
    std::string kitPath = userSide ? "Kits/shop_" + std::to_string(userKit) : "Kits/team_" + std::to_string(computerTeam);
    kitPath = NumberedKitPath(kitPath, spot.number);
    Color shorts = userSide ? userShorts.shorts : compInfo.kit.shorts;
    Color socks = userSide ? userShorts.socks : compInfo.kit.socks;
    // A little variety of skin and hair across the squad.
    static constexpr Color kSkins[] = {Color::Rgb8(241, 194, 160), Color::Rgb8(198, 134, 90), Color::Rgb8(141, 85, 54),
                                       Color::Rgb8(224, 172, 130), Color::Rgb8(92, 58, 38)};
    static constexpr Color kHair[] = {Color::Rgb8(30, 22, 16), Color::Rgb8(90, 60, 30), Color::Rgb8(200, 160, 90),
                                      Color::Rgb8(15, 15, 15)};
    int v = index + (userSide ? 0 : 3);
    auto f = kit::MakeFigure((userSide ? "Player" : "Oponent") + std::to_string(index + 1), kitPath, shorts, socks,
                             kSkins[v % 5], kHair[v % 4], FieldPlayerController());
    GameObject* p = f.root;
    p->tag = userSide ? "PlayerTeam1" : "OponentTeam";
    p->transform.SetPosition({spot.x * s, kGround, spot.z * s});
    p->transform.SetRotation(eng::LookRotation({0, 0, s}));
    auto* body = p->AddComponent<eng::Rigidbody>();
    body->isKinematic = true;
    auto* cap = p->AddComponent<eng::CapsuleCollider>();
    cap->radius = kPlayerRadius;
    // The body stands clear of the grass, so a player walking into the ball
    // meets it with the side of the capsule rather than pressing it down.
    cap->height = kPlayerHeight - 0.15f;
    cap->center = {0, 0.15f + (kPlayerHeight - 0.15f) / 2, 0};
    auto* ps = p->AddComponent<Player_Script>();
    ps->type = spot.type;
    ps->Speed = userSide ? kUserSpeed : kComputerSpeed;
    ps->Strong = kStrong;
    ps->goalPosition = &goalPosition->transform;
    ps->sphere = sphere;
    ps->inGame = inGame;
    auto* rig = f.model->GetComponent<eng::Rig>();
    ps->hand_bone = rig->bone(eng::Bone::RightHand);
    ps->headTransform = rig->bone(eng::Bone::Head);
    ps->thisAnimator = f.animator;
    ps->P_GoalKeeper = userKeeper;
    ps->O_GoalKeeper = computerKeeper;
    ps->bodyCollider = cap;
    ps->replayRecord = addRecord(p, f.animator);
    ps->recorder1 = replay->recorder1;
    ps->recorder2 = replay->recorder2;
    p->AddComponent<eng::BlobShadow>()->size = 1.0f;
    replay->Players.push_back(ps);
  };
  for (size_t i = 0; i < k442.size(); ++i) makePlayer(true, k442[i], int(i));
  for (size_t i = 0; i < k442.size(); ++i) makePlayer(false, k442[i], int(i));

  // ---- Pitch triggers ----------------------------------------------------------------
  const float H = 20;  // trigger height: anything over the line counts, however high
  for (float x : {-1.0f, 1.0f}) {
    GameObject* t = TriggerBox(x < 0 ? "TouchlineWest" : "TouchlineEast", {x * (kHalfWidth + kBallRadius + 0.5f), H / 2, 0},
                               {1.0f, H, kHalfLength * 2 + 2});
    t->AddComponent<Banda_Script>();
  }
  for (End* e : {&comp, &user}) {
    const float s = e->sign;
    const bool computerEnd = s > 0;
    e->area = TriggerBox(computerEnd ? "PenaltyAreaComputer" : "PenaltyAreaUser",
                         {0, 1.5f, s * (kHalfLength - kPenaltyDepth / 2)}, {kPenaltyHalfWidth * 2, 3, kPenaltyDepth});
    e->area->AddComponent<Area_Script>();
    // The goal line beyond the posts, and above the crossbar, starts a corner or goal kick.
    const std::string lineTag = computerEnd ? "Corner_Oponent" : "Corner_Player";
    const float lz = s * (kHalfLength + kBallRadius + 0.5f);
    const float wing = kHalfWidth + 2 - kGoalHalfWidth - kPostRadius;
    struct Piece { Vec3 c, size; } pieces[] = {
        {{-(kGoalHalfWidth + kPostRadius + wing / 2), H / 2, lz}, {wing, H, 1.0f}},
        {{(kGoalHalfWidth + kPostRadius + wing / 2), H / 2, lz}, {wing, H, 1.0f}},
        {{0, kGround + kGoalHeight + kPostRadius * 2 + (H - kGoalHeight) / 2, lz}, {kGoalHalfWidth * 2 + 0.4f, H - kGoalHeight, 1.0f}},
    };
    for (auto& pc : pieces) {
      GameObject* t = TriggerBox(computerEnd ? "GoalLineComputer" : "GoalLineUser", pc.c, pc.size, lineTag);
      auto* cs = t->AddComponent<Corner_Script>();
      // The flags as seen from the taker's side: "down" is the -x flag.
      cs->downPosition = &e->flagLeft->transform;
      cs->upPosition = &e->flagRight->transform;
      cs->area = e->area;
      cs->punto_saque_puerta = &e->goalKickSpot->transform;
      cs->goalKeeper = e->keeper;
    }
    GameObject* g = TriggerBox(computerEnd ? "GoalComputerNet" : "GoalUserNet",
                               {0, kGround + kGoalHeight / 2, s * (kHalfLength + kBallRadius + kGoalDepth / 2)},
                               {kGoalHalfWidth * 2 - 0.1f, kGoalHeight - 0.05f, kGoalDepth - kBallRadius * 2});
    auto* gs = g->AddComponent<Goal_Script>();
    gs->goalKeeper = e->keeper;
    gs->replayPlayer = replay;
    // The shooting area in front of this goal.
    GameObject* sa = TriggerBox(computerEnd ? "ShootAreaComputer" : "ShootAreaUser", {0, 1.5f, s * (kHalfLength - 12)},
                                {44, 3, 24});
    sa->AddComponent<Shoot_Area>()->is_player_triger = computerEnd;
  }
  GameObject* refZone = TriggerBox("RefereeZone", {0, 5, 0}, {kHalfWidth * 2, 10, 70});
  refZone->AddComponent<RefereeTrigger>();

  // ---- Keeper dive zones and the keeper cameras -----------------------------------------
  for (End* e : {&comp, &user}) {
    const float s = e->sign;
    GoalKeeper_Script* gk = e->keeper->GetComponent<GoalKeeper_Script>();
    // The keeper faces -s along z, so its left is +x at the computer's end and -x at the user's.
    const float left = s > 0 ? 1.0f : -1.0f;
    const float zc = s * (kHalfLength - 4.0f);
    GameObject* kc = GameObject::Create(s > 0 ? "KeeperCameraComputer" : "KeeperCameraUser");
    auto* kcCam = kc->AddComponent<eng::Camera>();
    kcCam->depth = 3;
    kcCam->fieldOfView = 50;
    kcCam->SetEnabled(false);
    auto* fly = kc->AddComponent<FlythroughCameraController>();
    fly->goalkeepercamera = kc;
    fly->movePath = {{-12 * left, 2.5f, s * (kHalfLength - 10)}, {-5 * left, 1.8f, s * (kHalfLength - 7)},
                     {4 * left, 1.6f, s * (kHalfLength - 6)}, {11 * left, 2.6f, s * (kHalfLength - 9)}};
    fly->lookPath = {{0, 1.2f, s * (kHalfLength - 1)}, {0, 1.0f, s * kHalfLength}, {0, 1.1f, s * kHalfLength}};
    fly->lookTarget = GameObject::Create("KeeperCameraLook", &kc->transform);
    e->keeperCamera = kc;
    struct Zone { const char* tag; bool low; float x, y, w, h; } zones[] = {
        {"GoalKeeper_Jump_Left", false, 2.6f, 1.75f, 3.4f, 1.5f},
        {"GoalKeeper_Jump_Right", false, -2.6f, 1.75f, 3.4f, 1.5f},
        {"Jump_up", false, 0, 1.9f, 1.8f, 1.2f},
        {"jump_high", false, 0, 3.0f, 7.0f, 1.0f},
        {"GoalKeeper_Jump_Left", true, 2.4f, 0.5f, 3.2f, 1.0f},
        {"GoalKeeper_Jump_Right", true, -2.4f, 0.5f, 3.2f, 1.0f},
        {"Jump_down", true, 0, 0.5f, 1.6f, 1.0f},
    };
    for (auto& z : zones) {
      GameObject* zg = TriggerBox(std::string("DiveZone_") + z.tag, {left * z.x, kGround + z.y, zc}, {z.w, z.h, 3.0f}, z.tag);
      GoalKeeperJumpBase* j = z.low ? static_cast<GoalKeeperJumpBase*>(zg->AddComponent<GoalKeeperJump_Down>())
                                    : zg->AddComponent<GoalKeeperJump>();
      j->goalKeeper = gk;
      j->camera_goalkeeper = kc;
    }
  }

  // ---- Referee, selection marker, player camera, kick sound ----------------------------------------
  {
    auto f = kit::MakeFigure("Referee", "Kits/referee", Color::Rgb8(20, 20, 20), Color::Rgb8(20, 20, 20),
                             Color::Rgb8(210, 160, 120), Color::Rgb8(40, 30, 20), RefereeController(), -(0.2f - kGround));
    f.root->transform.SetPosition({-12, 0.2f, -6});
    auto* ref = f.root->AddComponent<Referee>();
    ref->ball = ball;
    ref->thisAnimator = f.animator;
    f.root->AddComponent<eng::BlobShadow>()->size = 1.0f;
  }
  GameObject* marker = Drawn("SelectionMarker", MakePlane(1.6f, 1.6f),
                             {kit::Unlit(Color(1, 0.85f, 0.1f, 0.85f), "UI/circle", true)});
  marker->tag = "PlayerSelected";
  {
    GameObject* pc = GameObject::Create("PlayerCamera");
    auto* c = pc->AddComponent<eng::Camera>();
    c->depth = 1;
    c->rect = {0.74f, 0.70f, 0.24f, 0.27f};
    c->SetEnabled(false);  // an optional close view; the match shows the side camera
    auto* pcs = pc->AddComponent<PlayerCamera>();
    pcs->footballScript = sphere;
  }
  {
    GameObject* ks = GameObject::Create("KickSound");
    ks->tag = "KickSound";
    auto* src = ks->AddComponent<eng::AudioSource>();
    src->clip = eng::audio::LoadClip("Sound/kick");
    src->playOnAwake = false;
    GameObject* sm = GameObject::Create("SoundManager");
    auto* mgr = sm->AddComponent<Sound_Manager>();
    mgr->CollectAllAudiosources = true;
    mgr->UseDefaultClips();
  }

  // ---- The bot, the screens ------------------------------------------------------------------
  auto* bot = camGo->AddComponent<MatchBot>();
  bot->sphere = sphere;
  bot->inGame = inGame;
  bot->attackGoal = &comp.goalMouth->transform;
  bot->ownGoal = &user.goalMouth->transform;

  MatchHud hud = BuildMatchHud(userTeam, computerTeam, sphere);
  inGame->nexthalf = hud.halfTimePanel;
  inGame->GameOverHalfMatchEffect = hud.halfTimeEffect;
  inGame->gameover = hud.endPanel;
  replay->GameUI = hud.hud;
  replay->ControlButtons = hud.controls;
  replay->ActivateObjects = hud.replayOverlay;
  replay->ScreenTransation = hud.screenTransition;
  for (Goal_Script* g : eng::FindObjectsOfType<Goal_Script>(true)) g->Goal = hud.goalBanner;

  // ---- The celebrating goal view (a scene alternative to the replay director) -------
  {
    auto f = kit::MakeFigure("GoalViewCharacter", "Kits/team_" + std::to_string(userTeam), Color::Rgb8(30, 30, 40),
                             Color::White(), Color::Rgb8(224, 172, 130), Color::Rgb8(40, 30, 20), CelebrationController());
    f.root->transform.SetPosition({0, kGround, kHalfLength - 6});
    f.root->transform.SetEulerAngles({0, 180, 0});
    GameObject* view = GameObject::Create("GoalView");
    // It drifts 0.07 along z each frame: 7 s bring it from here up to the figure.
    view->transform.SetPosition({4, 2.0f, kHalfLength - 38});
    view->transform.LookAt(f.root->transform.position() + Vec3(0, 1.2f, 0));
    auto* vc = view->AddComponent<eng::Camera>();
    vc->depth = 4;
    vc->fieldOfView = 40;
    auto* gv = view->AddComponent<game::replay>();
    gv->replayChar = f.root;
    gv->charRend = f.model->GetComponent<eng::MeshRenderer>();
    for (int i = 0; i < kTeamCount; ++i) gv->charTex.push_back(eng::resources::LoadTexture("Kits/team_" + std::to_string(i)));
    gv->skip = hud.goalViewSkip;
    gv->menu = hud.hud;
    gv->_inGameState = inGame;
  }
}

}  // namespace game

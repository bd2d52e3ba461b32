#include "game/scenes/MatchScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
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
#include "game/ads/HideBannerOnStart.h"
#include "game/assets/Meshes.h"
#include "game/assets/Teams.h"
#include "game/assets/Textures.h"
#include "game/audio/Sound_Manager.h"
#include "game/bot/MatchBot.h"
#include "game/career/ClothChange.h"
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
#include "game/scenes/StadiumKit.h"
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
  std::vector<GameObject*> replayCameras{};
};

void BuildGoal(End& end) {
  const float s = end.sign;
  const float line = s * kHalfLength;
  stadium::Goal(s > 0 ? "GoalComputer" : "GoalUser", s);
  std::tie(end.flagLeft, end.flagRight) = stadium::CornerFlags(line);
  end.goalMouth = Marker(s > 0 ? "goalComputerMouth" : "goalUserMouth", {0, kGround + 1.0f, line});
  end.goalKickSpot = Marker(s > 0 ? "GoalKickSpotComputer" : "GoalKickSpotUser",
                            {0, kGround + kBallRadius, s * kGoalKickSpot}, {0, 0, -s});
}

// Returns the ball and hands back its shadow and its looks through the two references. The shadow
// is a separate root object, so it does not turn with the rolling ball. Inside this function the
// mesh builder of the same name needs the game:: prefix, because the plain name finds this
// function first.
GameObject* MakeBall(GameObject*& shadow, std::vector<GameObject*>& looks) {
  GameObject* ball = GameObject::Create("soccer_ball");
  ball->tag = "Ball";
  ball->transform.SetPosition({0, kGround + kBallRadius, 0});
  auto* body = ball->AddComponent<eng::Rigidbody>();
  body->mass = kBallMass;
  body->drag = kBallDrag;
  body->angularDrag = kBallAngularDrag;
  // In one physics step of 0.02 s a shot at 30 m/s travels 0.6 m, three times the thickness of a
  // net box. Checking only the end positions of a step could let the ball jump through it.
  body->collisionDetection = eng::CollisionDetectionMode::Continuous;
  body->maxAngularVelocity = 100;  // a ball rolling at 20 m/s spins at 100 rad/s
  auto* col = ball->AddComponent<eng::SphereCollider>();
  col->radius = kBallRadius;
  col->material.bounciness = kBallBounce;
  col->material.friction = 0.4f;
  // One look per shop ball; the state machine shows the selected one.
  auto mesh = game::MakeBall(kBallRadius);
  // The position in the list is the ball's number: looks[i] wears the texture Balls/i. The looks
  // are children of the one physics body, so changing the visible one leaves the ball's motion
  // alone.
  for (int i = 0; i < kBallLooks; ++i) {
    GameObject* look = Drawn("BallLook" + std::to_string(i), mesh, {Lit(Color::White(), "Balls/" + std::to_string(i))},
                             &ball->transform);
    looks.push_back(look);
  }
  auto* trail = ball->AddComponent<eng::TrailRenderer>();
  // The trail lasts a quarter of a second, so its length follows the speed: about 5 m behind a
  // ball at 20 m/s.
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

// What the steps of the match stage share: the teams, both ends, and the
// controllers the later steps wire to the earlier ones.
struct Stage {
  int userTeam = 0, computerTeam = 0, userKit = 0;
  End comp{+1}, user{-1};
  GameObject* center = nullptr;
  GameObject* goalPosition = nullptr;
  GameObject* ball = nullptr;
  Sphere* sphere = nullptr;
  GameObject* camGo = nullptr;
  eng::Camera* cam = nullptr;
  InGameState_Script* inGame = nullptr;
  ReplayPlayer* replay = nullptr;
  GoalKeeper_Script* userKeeper = nullptr;
  GoalKeeper_Script* computerKeeper = nullptr;
};

// Records `go` (and its animator, if any) for the goal replays.
ReplayRecord* AddRecord(ReplayPlayer* replay, GameObject* go, eng::Animator* anim) {
  auto* rec = go->AddComponent<ReplayRecord>();
  rec->oynatici = replay;
  rec->ReplayObject = go;
  rec->animasyon = anim;
  return rec;
}

// The ball with its looks and shadow, and the match camera carrying the state machine.
void BuildBallAndMatchCamera(Stage& st) {
  GameObject* shadow = nullptr;
  std::vector<GameObject*> ballLooks;
  st.ball = MakeBall(shadow, ballLooks);
  st.sphere = st.ball->AddComponent<Sphere>();
  st.sphere->shadowBall = shadow;

  st.camGo = GameObject::Create("MatchCamera");
  st.camGo->tag = "MainCamera";
  st.camGo->transform.SetPosition({25, 10, 0});
  st.camGo->transform.LookAt(Vec3(0, 0, 0));
  st.cam = st.camGo->AddComponent<eng::Camera>();
  st.cam->fieldOfView = kCameraFov;
  st.cam->nearClipPlane = 0.5f;
  st.cam->farClipPlane = 400;
  st.inGame = st.camGo->AddComponent<InGameState_Script>();
  auto* follow = st.camGo->AddComponent<Camera_Script>();
  follow->target = st.ball;
  follow->inGame = st.inGame;
  st.inGame->cameraScript = follow;
  st.inGame->sphere = st.sphere;
  st.inGame->center = &st.center->transform;
  st.inGame->Balls = ballLooks;
  st.sphere->inGame = st.inGame;
}

constexpr double kReplaySeconds = 3.25;

// The replay director, its recording zones and three cameras on each goal mouth.
void BuildReplayRig(Stage& st) {
  GameObject* director = GameObject::Create("ReplayDirector");
  st.replay = director->AddComponent<ReplayPlayer>();
  // A pass of the replay shows the shot: the strike, the ball in the net and
  // the two seconds recorded after it, about 3.25 s at the rate the run holds.
  st.replay->max_lenght = std::max(1, int(std::lround(kReplaySeconds * eng::Time::targetFrameRate)));
  st.replay->inGameState = st.inGame;
  st.replay->Ball = st.sphere;
  st.replay->mainCamera = st.cam;
  auto zone = [&](const char* name, float z0, float z1) {
    GameObject* zg = TriggerBox(name, {0, 5, (z0 + z1) / 2}, {kHalfWidth * 2 + 4, 10, z1 - z0});
    auto* r = zg->AddComponent<Recorder>();
    r->_replay = st.replay;
    return r;
  };
  st.replay->recorder1 = zone("RecordZoneComputerHalf", 15, kHalfLength + 3);
  st.replay->recorder2 = zone("RecordZoneUserHalf", -kHalfLength - 3, -15);
  AddRecord(st.replay, st.ball, nullptr);  // the ball is the reference of the replay's progress

  // Replay cameras: three views of each goal mouth.
  for (End* e : {&st.comp, &st.user}) {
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
  st.replay->O_Camera = st.comp.replayCameras;  // the user scores at the computer's goal
  st.replay->P_Camera = st.user.replayCameras;
}

// The keeper of end `e`, dressed apart from both teams.
GoalKeeper_Script* BuildKeeper(Stage& st, End& e, bool userSide) {
  // Each keeper in the keeper kit furthest from both teams' shirts, the two never alike.
  const KitDesc& userKit = ShopKit(st.userKit);
  const KitDesc away = OpponentKit(st.computerTeam, userKit).kit;
  const int userKeeper = KeeperKitFor(userKit, away);
  const int keeper = userSide ? userKeeper : KeeperKitFor(userKit, away, userKeeper);
  const std::string kitPath = "Kits/keeper_" + std::to_string(keeper);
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
  gk->sphere = st.sphere;
  gk->inGame = st.inGame;
  gk->centro_campo = &st.center->transform;
  gk->hand_bone = f.model->GetComponent<eng::Rig>()->bone(eng::Bone::RightHand);
  gk->thisAnimator = f.animator;
  gk->replayRecord = AddRecord(st.replay, k, f.animator);
  gk->recorder1 = st.replay->recorder1;
  gk->recorder2 = st.replay->recorder2;
  k->AddComponent<eng::BlobShadow>()->size = 1.2f;
  st.replay->GoalKeepers.push_back(gk);
  e.keeper = k;
  return gk;
}

// One field player; the computer's team stands mirrored.
void BuildFieldPlayer(Stage& st, bool userSide, const FormationSpot& spot, int index) {
  const KitDesc& userKit = ShopKit(st.userKit);
  const KitChoice away = OpponentKit(st.computerTeam, userKit);
  const float s = userSide ? 1.0f : -1.0f;  // the computer's team is mirrored
  std::string kitPath = userSide ? "Kits/shop_" + std::to_string(st.userKit) : away.path;
  kitPath = NumberedKitPath(kitPath, spot.number);
  Color shorts = userSide ? userKit.shorts : away.kit.shorts;
  Color socks = userSide ? userKit.socks : away.kit.socks;
  // A little variety of skin and hair across the squad.
  static constexpr Color kSkins[] = {Color::Rgb8(241, 194, 160), Color::Rgb8(198, 134, 90), Color::Rgb8(141, 85, 54),
                                     Color::Rgb8(224, 172, 130), Color::Rgb8(92, 58, 38)};
  static constexpr Color kHair[] = {Color::Rgb8(30, 22, 16), Color::Rgb8(90, 60, 30), Color::Rgb8(200, 160, 90),
                                    Color::Rgb8(15, 15, 15)};
  int v = index + (userSide ? 0 : 3);
  auto f = kit::MakeFigure((userSide ? "Player" : "Oponent") + std::to_string(index + 1), kitPath, shorts, socks,
                           kSkins[v % 5], kHair[v % 4], FieldPlayerController());
  GameObject* p = f.root;
  // The player's team in its selected shop kit, the opponent in its national kit, numbers on the backs.
  auto* cloth = p->AddComponent<ClothChange>();
  cloth->is_player_team = userSide;
  cloth->shirtNumber = spot.number;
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
  ps->Speed = userSide ? kUserSpeed : kComputerSpeedByLevel[std::clamp(GameValues::GameDifficulity, 0, 2)];
  ps->Strong = kStrong;
  ps->goalPosition = &st.goalPosition->transform;
  ps->sphere = st.sphere;
  ps->inGame = st.inGame;
  auto* rig = f.model->GetComponent<eng::Rig>();
  ps->hand_bone = rig->bone(eng::Bone::RightHand);
  ps->headTransform = rig->bone(eng::Bone::Head);
  ps->thisAnimator = f.animator;
  ps->P_GoalKeeper = st.userKeeper;
  ps->O_GoalKeeper = st.computerKeeper;
  ps->bodyCollider = cap;
  ps->replayRecord = AddRecord(st.replay, p, f.animator);
  ps->recorder1 = st.replay->recorder1;
  ps->recorder2 = st.replay->recorder2;
  p->AddComponent<eng::BlobShadow>()->size = 1.0f;
  st.replay->Players.push_back(ps);
}

// The touchlines, the goal lines, the nets, the penalty and shooting areas and the referee's zone.
void BuildPitchTriggers(Stage& st) {
  const float H = 20;  // trigger height: anything over the line counts, however high
  for (float x : {-1.0f, 1.0f}) {
    GameObject* t = TriggerBox(x < 0 ? "TouchlineWest" : "TouchlineEast", {x * (kHalfWidth + kBallRadius + 0.5f), H / 2, 0},
                               {1.0f, H, kHalfLength * 2 + 2});
    t->AddComponent<Banda_Script>();
  }
  for (End* e : {&st.comp, &st.user}) {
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
    gs->replayPlayer = st.replay;
    // The shooting area in front of this goal.
    GameObject* sa = TriggerBox(computerEnd ? "ShootAreaComputer" : "ShootAreaUser", {0, 1.5f, s * (kHalfLength - 12)},
                                {44, 3, 24});
    sa->AddComponent<Shoot_Area>()->is_player_triger = computerEnd;
  }
  GameObject* refZone = TriggerBox("RefereeZone", {0, 5, 0}, {kHalfWidth * 2, 10, 70});
  refZone->AddComponent<RefereeTrigger>();
}

// In front of each goal: the zones that start the keeper's dives, and the keeper camera.
void BuildDiveZones(Stage& st) {
  for (End* e : {&st.comp, &st.user}) {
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
}

// The referee, the selection marker, the close player camera, the kick sound and the sound manager.
void BuildOfficialsAndSound(Stage& st) {
  {
    auto f = kit::MakeFigure("Referee", "Kits/referee", Color::Rgb8(20, 20, 20), Color::Rgb8(20, 20, 20),
                             Color::Rgb8(210, 160, 120), Color::Rgb8(40, 30, 20), RefereeController(), -(0.2f - kGround));
    f.root->transform.SetPosition({-12, 0.2f, -6});
    auto* ref = f.root->AddComponent<Referee>();
    ref->ball = st.ball;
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
    pcs->footballScript = st.sphere;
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
}

// The autoplay bot and the screens, wired to the state machine and the replay director.
MatchHud BuildBotAndScreens(Stage& st) {
  auto* bot = st.camGo->AddComponent<MatchBot>();
  bot->sphere = st.sphere;
  bot->inGame = st.inGame;
  bot->attackGoal = &st.comp.goalMouth->transform;
  bot->ownGoal = &st.user.goalMouth->transform;

  MatchHud hud = BuildMatchHud(st.userTeam, st.computerTeam, st.sphere);
  st.inGame->nexthalf = hud.halfTimePanel;
  st.inGame->GameOverHalfMatchEffect = hud.halfTimeEffect;
  st.inGame->gameover = hud.endPanel;
  st.replay->GameUI = hud.hud;
  st.replay->ControlButtons = hud.controls;
  st.replay->ActivateObjects = hud.replayOverlay;
  st.replay->ScreenTransation = hud.screenTransition;
  for (Goal_Script* g : eng::FindObjectsOfType<Goal_Script>(true)) g->Goal = hud.goalBanner;
  return hud;
}

// The celebrating goal view (a scene alternative to the replay director).
void BuildGoalView(Stage& st, const MatchHud& hud) {
  auto f = kit::MakeFigure("GoalViewCharacter", "Kits/team_" + std::to_string(st.userTeam), Color::Rgb8(30, 30, 40),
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
  gv->_inGameState = st.inGame;
}

}  // namespace

void BuildMatchScene() {
  RegisterArtKit();

  GameValues::RepairHandOverKeys();  // a damaged team or score key is mended once, not met every frame
  Stage st;
  st.userTeam = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagPlayerNo), kTeamCount, keys::kFlagPlayerNo);
  st.computerTeam = CheckedIndex(eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo), kTeamCount, keys::kFlagOplayerNo);
  st.userKit = CheckedIndex(GameValues::PlayerUniform, 10, keys::kPlayerUniform);

  stadium::Lighting();
  stadium::Pitch();
  stadium::AdBoards();
  stadium::Stands();
  // The main banner would sit over the scoreboard and the clock.
  GameObject::Create("BannerOff")->AddComponent<HideBannerOnStart>();
  BuildGoal(st.comp);
  BuildGoal(st.user);
  st.center = Marker("center", {0, kGround + kBallRadius, 0});
  GameObject* goalPoint = Marker("goalPoint", {0, kGround + 1.0f, kHalfLength});
  goalPoint->tag = "GoalPoint";
  st.goalPosition = Marker("goalPosition", {0, kGround + 1.0f, -kHalfLength});

  BuildBallAndMatchCamera(st);
  BuildReplayRig(st);
  st.userKeeper = BuildKeeper(st, st.user, true);
  st.computerKeeper = BuildKeeper(st, st.comp, false);
  for (size_t i = 0; i < k442.size(); ++i) BuildFieldPlayer(st, true, k442[i], int(i));
  for (size_t i = 0; i < k442.size(); ++i) BuildFieldPlayer(st, false, k442[i], int(i));
  BuildPitchTriggers(st);
  BuildDiveZones(st);
  BuildOfficialsAndSound(st);
  MatchHud hud = BuildBotAndScreens(st);
  BuildGoalView(st, hud);
}

}  // namespace game

/*
 * Follows one kick from the shot signal to a single verdict and then books the result. eventShoot
 * arms _goalCheck and clears the timers; Update measures the ball against the goal until Goal or
 * Miss disarms the flag and raises EventFinishShoot. A player's goal first adds to pendingCoins,
 * and the money is paid by the delayed ShowGoalEffect or, failing that, by OnDestroy. The marker
 * and the flash run on as chains of tweens, and reset passes the turn to the match controller.
 */
#include "game/penalty/GoalDetermine.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/audio/Sound_Manager.h"
#include "game/penalty/Operations.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/Shoot.h"
#include "game/state/GameValues.h"

namespace game {

using eng::Vec3;

namespace {

eng::Bounds BoxOf(const eng::GameObject* go) {
  // lossyScale can be negative on a mirrored object, so the half size is made positive to keep min
  // below max: centre z 0 and scale z -4 give -2 to 2.
  Vec3 c = go->transform.position(), h = go->transform.lossyScale() * 0.5f;
  return {c - glm::abs(h), c + glm::abs(h)};
}

constexpr float kFlashAlpha = 50.0f / 255.0f;

}  // namespace

void GoalDetermine::Awake() {
  share = this;
  if (_prefabGoalSuccess) _prefabGoalSuccess->SetActive(false);
  ops::Bind("GoalDetermine.reset", [this] { reset(); }, this);
  ops::Bind("GoalDetermine.UpdateUI", [this] { UpdateUI(); }, this);
  ops::Bind("GoalDetermine.ShowGoalEffect", [this] { ShowGoalEffect(); }, this);
  ops::Bind("GoalDetermine.flashingHighScoreAreas", [this] { flashingHighScoreAreas(); }, this);
  ops::Bind("GoalDetermine.completeFlashing", [this] { completeFlashing(); }, this);
  ops::Bind("GoalDetermine.complete1", [this] { complete1(); }, this);
  ops::Bind("GoalDetermine.animationFinished", [this] { animationFinished(); }, this);
  ops::BindFloat("GoalDetermine.onUpdateFlashing", [this](float v) { onUpdateFlashing(v); }, this);
  ops::BindFloat("GoalDetermine.onUpdateColor", [this](float v) { onUpdateColor(v); }, this);
  ops::Bind("GoalDetermine.eventShoot", [this] { eventShoot(); }, this);
  // These names must match the strings passed to Invoke in eventShoot and Goal.
  BindMethod("UpdateUI", [this] { UpdateUI(); });
  BindMethod("ShowGoalEffect", [this] { ShowGoalEffect(); });
}

void GoalDetermine::Start() {
  if (Shoot::share) _ball = Shoot::share->gameObject;
  subs_.Add(Shoot::EventShoot, [this] { eventShoot(); });
}

void GoalDetermine::OnDestroy() {
  subs_.Clear();
  // Coins of a goal are the player's even when the shoot-out is left before they show.
  while (pendingCoins > 0) PayGoal();
}

void GoalDetermine::eventShoot() {
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  if (_goalCheck) {
    // The ball is already being judged: a second kick signal counts no new try.
    return;
  }
  if (pg) {
    if (pg->isKickMode) ++pg->PlayerTries;
    else ++pg->OpponentTries;
  }
  _count1 = _count2 = _count3 = 0;
  _goalCheck = true;
  // Both positions start equal, so the first frame compares the ball with where it was kicked from
  // and not with the last shot's end.
  _posPrev = _posCur = _ball ? _ball->transform.position() : Vec3(0);
  _poleArea = Area::None;
  Invoke("UpdateUI", 1.9f);
}

void GoalDetermine::hitPole(Area area, Vec3 contactPoint) {
  if (!_goalCheck) return;
  _poleArea = area;
  _contactPointWithPole = contactPoint;
}

void GoalDetermine::Update() {
  if (!_goalCheck || !_ball) return;
  const float dt = eng::Time::deltaTime;
  _posPrev = _posCur;
  _posCur = _ball->transform.position();
  const Vec3 p = _posCur;
  const float lineZ = _pointDown ? _pointDown->transform.position().z : 0;
  if (p.z < lineZ) {
    if (p.z <= _posPrev.z) {
      // Not advancing toward the goal.
      _count2 += dt;
      if (_count2 > 1) Miss();
      return;
    }
    _count2 = 0;
    const Vec3 v = Shoot::share ? Shoot::share->ballVelocity : Vec3(0);
    const float s = eng::SqrMagnitude(v);
    // The faster the ball, the wider it may be and still count as on its way. s is the squared
    // speed: a speed of 0.5 gives 0.25 and allows no width, 1 allows 4 units, and 2 gives 4 and
    // allows 10.
    _distance = s < 0.3f ? 0.0f : s < 2 ? 4.0f : 10.0f;
    if (std::abs(p.x) <= _distance) {
      _count3 = 0;
      return;
    }
    // Wide of that limit but coming back toward the middle is still forgiven, unless the ball is
    // crawling.
    if (std::abs(p.x) <= std::abs(_posPrev.x) && s >= 0.3f) {
      _count3 = 0;
      return;
    }
    _count3 += dt;  // drifting outward, or crawling while wide
    if (_count3 > 1) Miss();
    return;
  }
  const bool inside = (!_pointBack || p.z <= _pointBack->transform.position().z) &&
                      (!_pointLeft || p.x > _pointLeft->transform.position().x) &&
                      (!_pointRight || p.x < _pointRight->transform.position().x) && p.y > 0 &&
                      (!_pointUp || p.y < _pointUp->transform.position().y);
  if (!inside) {
    // _count1 is not cleared when the ball rolls back in front of the line, so separate spells
    // outside add up: 0.6 s and then 0.5 s make a miss.
    _count1 += dt;
    if (_count1 > 1) Miss();
    return;
  }
  Goal();
}

void GoalDetermine::Miss() {
  // Disarmed before the event goes out, so a listener that looks at the flag sees the shot closed.
  _goalCheck = false;
  lastEvent = "Miss";
  lastArea = Area::None;
  ++verdicts;
  EventFinishShoot.Raise(false, Area::None);
}

Area GoalDetermine::AreaAt(Vec3 p) const {
  const std::pair<eng::GameObject*, Area> boxes[] = {{_areaTop, Area::Top},
                                                     {_areaLeft, Area::Left},
                                                     {_areaRight, Area::Right},
                                                     {_areaCornerLeft, Area::CornerLeft},
                                                     {_areaCornerRight, Area::CornerRight}};
  // First match wins: a point in both the left box and the left corner box scores as Left, and one
  // in no box as Normal.
  for (auto& [go, area] : boxes)
    if (go && BoxOf(go).Contains(p)) return area;
  return Area::Normal;
}

void GoalDetermine::Goal() {
  _count1 = 0;
  _goalCheck = false;
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  const Vec3 ballPos = _ball->transform.position();
  if (pg && pg->isKickMode) {
    ++pg->PlayerGoals;
    ++pendingCoins;
    Invoke("ShowGoalEffect", 4);
    if (GoalEffect) {
      GoalEffect->transform.SetPosition(ballPos);
      GoalEffect->SetActive(true);
      if (GoalParticle) GoalParticle->Play();
      eng::Tween::MoveTo(GoalEffect, ballPos + Vec3(0, 3, 0), 1);
    }
  } else if (pg) {
    ++pg->OpponentGoals;
  }
  if (pg) pg->OnGoalCounted();
  if (Sound_Manager* sm = Sound_Manager::instance) sm->PlayGoalSound();
  Area area;
  Vec3 at;
  if (_poleArea != Area::None) {
    // A touched post overrides the boxes: the area is CornerLeft for either post, and the marker
    // goes to the contact point instead of the ball.
    area = Area::CornerLeft;
    at = _contactPointWithPole;
  } else {
    area = AreaAt(ballPos);
    at = ballPos;
  }
  setGoalSuccesIcon(area, at);
  lastEvent = "Goal";
  lastArea = area;
  ++verdicts;
  EventFinishShoot.Raise(true, area);
}

void GoalDetermine::UpdateUI() {
  if (PaneltyGamePlay* pg = PaneltyGamePlay::instance) pg->UpdateGoalsUI();
}

void GoalDetermine::PayGoal() {
  // Pays for one goal; callers check first that pendingCoins is above 0. With two due at 50 each,
  // two calls add 100 and save twice.
  --pendingCoins;
  GameValues::AddCoins(coinsPerGoal);
  coinsPaid += coinsPerGoal;
  GameValues::Save();
}

void GoalDetermine::ShowGoalEffect() {
  if (GoalEffect) GoalEffect->SetActive(false);
  if (GoalParticle) GoalParticle->Stop();
  if (pendingCoins > 0) PayGoal();
}

void GoalDetermine::setGoalSuccesIcon(Area area, Vec3 position) {
  if (!_prefabGoalSuccess) return;
  _prefabGoalSuccess->transform.SetPosition(position);
  _prefabGoalSuccess->SetActive(true);
  if (_matCenter)
    _matCenter->mainTexture = (area == Area::Normal || area == Area::None) ? _centerNormal : _centerCritical;
  _prefabGoalSuccess->transform.SetLocalScale({0.6f, 0.6f, 1});
  onUpdateColor(0.5f);
  // Opacity holds at 0.5 for 0.5 s and rises to 1 over 0.5 s, then complete1 fades it out in
  // another 0.5 s, so the marker is hidden after about 1.5 s.
  eng::Tween::Value(this, 0.5f, 1.0f, 0.5f)
      .SetDelay(0.5f)
      .SetEase(eng::Ease::InCubic)
      .OnUpdate([this](float v) { onUpdateColor(v); })
      .OnComplete([this] { complete1(); });
  flashingHighScoreAreas();
}

void GoalDetermine::onUpdateColor(float val) {
  if (!_matCenter) return;
  eng::Color c = _matCenter->tintColor;
  c.a = val;
  _matCenter->tintColor = c;
}

void GoalDetermine::complete1() {
  eng::Tween::Value(this, 1.0f, 0.0f, 0.5f)
      .SetEase(eng::Ease::OutCubic)
      .OnUpdate([this](float v) { onUpdateColor(v); })
      .OnComplete([this] { animationFinished(); });
}

void GoalDetermine::animationFinished() {
  if (_prefabGoalSuccess) _prefabGoalSuccess->SetActive(false);
}

void GoalDetermine::SetEffectsEnabled(bool on) {
  for (eng::MeshRenderer* r : {_effectTop, _effectLeft, _effectRight, _effectCornerLeft, _effectCornerRight})
    if (r) r->SetEnabled(on);
}

void GoalDetermine::flashingHighScoreAreas() {
  SetEffectsEnabled(true);
  onUpdateFlashing(kFlashAlpha);
  eng::Tween::Value(this, kFlashAlpha, 0.0f, 1.5f)
      .SetDelay(0.5f)
      .OnUpdate([this](float v) { onUpdateFlashing(v); })
      .OnComplete([this] { completeFlashing(); });
}

void GoalDetermine::onUpdateFlashing(float val) {
  for (eng::MeshRenderer* r : {_effectTop, _effectCornerLeft})
    if (r && r->material()) {
      eng::Color c = r->material()->tintColor;
      c.a = val;
      r->material()->tintColor = c;
    }
}

void GoalDetermine::completeFlashing() { SetEffectsEnabled(false); }

void GoalDetermine::reset() {
  _goalCheck = false;
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  if (!pg) return;
  // The opponent's count closes the match: with 4 opponent tries the roles switch, with 5 the game
  // ends. A match already marked as over ends here at any count.
  if (pg->OpponentTries >= 5 || pg->isGameOver) {
    pg->isGameOver = true;
    pg->DoGameOver();
  } else {
    pg->SwitchMode();
  }
}

void GoalDetermine::WriteState(nlohmann::json& out) const {
  out["_goalCheck"] = _goalCheck;
  out["event"] = lastEvent;
  out["area"] = AreaName(lastArea);
  out["verdicts"] = verdicts;
  out["coinsPaid"] = coinsPaid;
  out["pendingCoins"] = pendingCoins;
  out["_poleArea"] = AreaName(_poleArea);
}

}  // namespace game

#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

namespace {
constexpr float kStickPush = 0.5f;  // how far the stick goes before it moves the focus
constexpr float kFrameGap = 6, kFrameWidth = 5;
constexpr Color kFrameColor = Color::Rgb8(255, 214, 40);

Gamepad* Pad() { return Engine::Get().FindModule<Gamepad>(); }

bool KeysInUse() {
  InputDevice d = Input::lastDevice();
  return d == InputDevice::Keyboard || d == InputDevice::Gamepad;
}

// The direction asked for this frame: arrows, D-pad or stick (the stick's
// larger axis); zero when none.
Vec2 HeldDirection() {
  Vec2 d{0, 0};
  Gamepad* pad = Pad();
  auto held = [&](const char* key, PadButton b) {
    return Input::GetKey(key) || (pad && pad->held(b));
  };
  d.x = float(held("Right", PadButton::Right)) - float(held("Left", PadButton::Left));
  d.y = float(held("Up", PadButton::Up)) - float(held("Down", PadButton::Down));
  if (d.x != 0 && d.y != 0) d.y = 0;  // two at once: the sideways one
  if (d.x == 0 && d.y == 0 && pad) {
    Vec2 s = pad->stick();
    if (std::fabs(s.x) >= std::fabs(s.y) && std::fabs(s.x) > kStickPush)
      d.x = s.x > 0 ? 1.0f : -1.0f;
    else if (std::fabs(s.y) > kStickPush)
      d.y = s.y > 0 ? 1.0f : -1.0f;
  }
  return d;
}

// The first of `keys` down this frame, swallowed; or the pad button.
bool Pressed(std::initializer_list<const char*> keys, PadButton b) {
  for (const char* k : keys)
    if (Input::GetKeyDown(k)) {
      Input::SwallowKey(k);
      return true;
    }
  if (Gamepad* pad = Pad(); pad && pad->down(b)) {
    pad->Swallow(b);
    return true;
  }
  return false;
}
}  // namespace

// ---------------------------------------------------------------------------
// What can take the focus
// ---------------------------------------------------------------------------

std::vector<Selectable*> FocusNavigator::Candidates(UiSystem& ui) {
  std::vector<Selectable*> out;
  const Rect screen{{0, 0}, {float(Screen::width), float(Screen::height)}};
  const auto& nodes = ui.Nodes();
  std::vector<std::pair<Selectable*, Vec2>> found;
  for (const auto& n : nodes)
    for (auto& c : n.go->components()) {
      auto* s = dynamic_cast<Selectable*>(c.get());
      if (!s || s->destroyed() || !s->navigable || !s->IsInteractable()) continue;
      Vec2 centre = n.layout.screen().centre();
      if (screen.Contains(centre)) found.emplace_back(s, centre);
      break;  // one widget per object
    }
  // Hit tests rebuild nothing while the tree stands still, so test after collecting.
  for (auto& [s, centre] : found)
    if (ui.WidgetAt(centre) == s) out.push_back(s);
  return out;
}

namespace {
bool Among(const std::vector<Selectable*>& cands, const Selectable* s) {
  return std::find(cands.begin(), cands.end(), s) != cands.end();
}
bool SameRect(const Rect& a, const Rect& b) {
  constexpr float kSlack = 1;
  return std::fabs(a.min.x - b.min.x) <= kSlack && std::fabs(a.min.y - b.min.y) <= kSlack &&
         std::fabs(a.max.x - b.max.x) <= kSlack && std::fabs(a.max.y - b.max.y) <= kSlack;
}
}  // namespace

void FocusNavigator::Remember(Selectable* s) {
  std::erase_if(openers_, [s](const Ref<Selectable>& o) { return !o || o.get() == s; });
  openers_.emplace_back(s);
  if (openers_.size() > kMaxOpeners) openers_.erase(openers_.begin());
}

void FocusNavigator::ForgetReachableOpeners(const std::vector<Selectable*>& cands) {
  std::erase_if(openers_, [&](const Ref<Selectable>& o) { return !o || Among(cands, o.get()); });
}

Selectable* FocusNavigator::Resolve(UiSystem& ui, const std::vector<Selectable*>& cands) {
  Selectable* lost = focus_.get();
  if (lost && Among(cands, lost)) {
    ForgetReachableOpeners(cands);
    return lost;
  }
  Selectable* f = nullptr;
  // Back to the newest opener that can be reached again; the ones above it were opened from it.
  for (size_t i = openers_.size(); i-- > 0;)
    if (Selectable* o = openers_[i].get(); o && Among(cands, o)) {
      f = o;
      openers_.erase(openers_.begin() + std::ptrdiff_t(i), openers_.end());
      break;
    }
  // No opener back: the lost widget's screen goes on or lies under a panel; it is remembered in turn.
  // (When an opener came back, the lost widget's screen or panel has closed and is not waited for.)
  if (lost && !f) {
    const Rect where = RectTransform::Of(lost->gameObject)->ScreenRect();
    for (Selectable* s : cands)
      if (SameRect(RectTransform::Of(s->gameObject)->ScreenRect(), where)) {
        f = s;
        break;
      }
    Remember(lost);
  }
  if (!f)
    for (Selectable* s : cands)
      if (s->preferFocus) {
        f = s;
        break;
      }
  if (!f && !cands.empty()) f = cands.front();
  focus_ = f;
  if (f) ForgetReachableOpeners(cands);
  return f;
}

void FocusNavigator::PointerFocus(UiSystem& ui, Selectable* s) {
  Selectable* old = focus_.get();
  if (old == s) return;
  std::vector<Selectable*> cands = Candidates(ui);
  if (old && !Among(cands, old)) Remember(old);
  focus_ = s;
  ForgetReachableOpeners(cands);
}

Selectable* FocusNavigator::Focused(UiSystem& ui) { return Resolve(ui, Candidates(ui)); }

// ---------------------------------------------------------------------------
// Moving
// ---------------------------------------------------------------------------

int FocusNavigator::Pick(const std::vector<Rect>& rects, int from, Vec2 dir) {
  if (from < 0 || from >= int(rects.size())) return -1;
  const Rect& f = rects[size_t(from)];
  const bool horizontal = dir.x != 0;
  const float sign = horizontal ? dir.x : dir.y;
  // Widgets in the beam (overlapping the focused one across the way of travel)
  // come first, nearest edge first; then the others by edge distance plus
  // twice the sideways offset.
  using Score = std::tuple<int, float, float>;
  int best = -1;
  Score bestScore{};
  for (int i = 0; i < int(rects.size()); ++i) {
    if (i == from) continue;
    const Rect& r = rects[size_t(i)];
    Vec2 delta = r.centre() - f.centre();
    float along = (horizontal ? delta.x : delta.y) * sign;
    if (along <= 1) continue;
    float gap = sign > 0 ? (horizontal ? r.min.x - f.max.x : r.min.y - f.max.y)
                         : (horizontal ? f.min.x - r.max.x : f.min.y - r.max.y);
    gap = std::max(gap, 0.0f);
    float side = std::fabs(horizontal ? delta.y : delta.x);
    bool beam = horizontal ? (r.min.y < f.max.y && f.min.y < r.max.y) : (r.min.x < f.max.x && f.min.x < r.max.x);
    Score s = beam ? Score{0, gap, side} : Score{1, gap + 2 * side, along};
    if (best < 0 || s < bestScore) {
      best = i;
      bestScore = s;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// The frame's keys
// ---------------------------------------------------------------------------

void FocusNavigator::Update(UiSystem& ui) {
  const bool wasShown = !pointerWasLast_;
  pointerWasLast_ = Input::lastDevice() == InputDevice::Pointer;
  backUnused_ = false;

  if (ui.focusedField()) {
    if (Input::GetKeyDown("Escape")) {
      Input::SwallowKey("Escape");
      ui.Focus(nullptr);
    }
    return;
  }

  Gamepad* pad = Pad();
  const bool back = Input::GetKeyDown("Escape") || (pad && pad->down(PadButton::B));
  const bool submit = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") ||
                      Input::GetKeyDown("Space") || (pad && pad->down(PadButton::A));
  const bool tab = Input::GetKeyDown("Tab");
  const Vec2 dir = HeldDirection();
  if (!back && !submit && !tab && dir.x == 0 && dir.y == 0) {
    heldDir_ = dir;
    return;  // nothing asked of the focus: the tree is not even looked at
  }

  std::vector<Selectable*> cands = Candidates(ui);
  Selectable* f = Resolve(ui, cands);

  // Back: the topmost cancel button, else the game hears it.
  if (back) {
    Button* cancel = nullptr;
    for (Selectable* s : cands)
      if (auto* b = dynamic_cast<Button*>(s); b && b->cancel) cancel = b;
    if (cancel) {
      Pressed({"Escape"}, PadButton::B);
      focus_ = cancel;
      cancel->OnSubmit();
      return;
    }
    backUnused_ = true;
  }
  if (!f) {
    heldDir_ = {0, 0};
    return;
  }

  if (Pressed({"Return", "Keypad Enter", "Space"}, PadButton::A)) {
    if (Time::unscaledTime >= pressesFrom_) f->OnSubmit();
    return;
  }

  if (Input::GetKeyDown("Tab")) {
    Input::SwallowKey("Tab");
    if (wasShown) {
      bool backwards = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
      int n = int(cands.size());
      int i = int(std::find(cands.begin(), cands.end(), f) - cands.begin());
      focus_ = cands[size_t((i + (backwards ? n - 1 : 1)) % n)];
    }
    return;
  }
  if (dir.x == 0 && dir.y == 0) {
    heldDir_ = dir;
    return;
  }

  const double now = Time::unscaledTime;
  bool fresh = dir.x != heldDir_.x || dir.y != heldDir_.y;
  heldDir_ = dir;
  if (fresh) {
    nextRepeat_ = now + kRepeatDelay;
  } else if (now + 1e-6 >= nextRepeat_) {
    nextRepeat_ = now + kRepeatInterval;
  } else {
    return;
  }
  if (!wasShown && fresh) return;  // the first press after the pointer only shows where the focus is
  if (f->OnMove(dir)) return;

  std::vector<Rect> rects;
  for (Selectable* s : cands) rects.push_back(RectTransform::Of(s->gameObject)->ScreenRect());
  int from = int(std::find(cands.begin(), cands.end(), f) - cands.begin());
  int to = Pick(rects, from, dir);
  if (to >= 0) focus_ = cands[size_t(to)];
}

void FocusNavigator::HoldPresses(float seconds) { pressesFrom_ = Time::unscaledTime + double(seconds); }

bool FocusNavigator::Shown(UiSystem& ui) { return KeysInUse() && !ui.focusedField() && Focused(ui); }

void FocusNavigator::AppendFrame(UiSystem& ui, std::vector<Quad2D>& out) {
  if (!Shown(ui)) return;
  Selectable* f = focus_.get();
  Rect r = RectTransform::Of(f->gameObject)->ScreenRect();
  r.min -= Vec2{kFrameGap, kFrameGap};
  r.max += Vec2{kFrameGap, kFrameGap};
  const float w = kFrameWidth;
  auto bar = [&](Vec2 a, Vec2 b) {
    Quad2D q;
    q.min = a;
    q.max = b;
    q.color = kFrameColor;
    out.push_back(q);
  };
  bar({r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w});  // top
  bar({r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y});  // bottom
  bar({r.min.x - w, r.min.y}, {r.min.x, r.max.y});          // left
  bar({r.max.x, r.min.y}, {r.max.x + w, r.max.y});          // right
}

}  // namespace eng::ui

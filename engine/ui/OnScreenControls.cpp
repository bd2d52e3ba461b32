/*
 * Builds a touch stick and three round buttons under a canvas and turns pointer events on them
 * into axis and button values fed to VirtualControls under the Screen source. Pointer ids decide
 * who holds a part: the stick obeys one pointer, a button stays down until its last pointer lifts.
 * In the other direction, the parts read the values back from VirtualControls, so the knob and the
 * button tints also react to input that did not come from the screen. Hint labels on the parts
 * switch text with the device used last.
 */
#include "engine/ui/OnScreenControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::ui {

namespace {

// Where the parts' centres sit, in canvas units from the lower corners (1920x1080 reference).
struct ButtonPlace {
  const char* object;
  // Names the button in VirtualControls and is also the key of its hint; Create compares it to
  // pick the member that keeps the button.
  const char* control;
  const char* label;
  Vec2 position;  // from the lower-right corner
  float diameter;
};
constexpr Vec2 kStickPosition{270, 270};  // from the lower-left corner
constexpr float kStickDiameter = 340;
constexpr float kKnobDiameter = 150;
// Offsets run from the lower-right corner, so x is negative: at 1920x1080 the Shoot disc is
// centred at (1690, 240) and reaches from x 1575 to 1805.
constexpr ButtonPlace kButtons[] = {
    {"Shoot", "shoot", "SHOOT", {-230, 240}, 230},
    {"Pass", "pass", "PASS", {-500, 150}, 180},
    {"Pause", "pause", "II", {-130, 520}, 110},
};

// A small outlined label on a part, `offset` canvas units from `anchor` of its disc.
Text* HintText(Transform* part, Vec2 anchor, Vec2 offset) {
  Text* t = Text::Create(part, "Hint", "", 30, Color::Rgb8(255, 226, 90));
  t->bold = true;
  t->wrap = false;
  t->outlineWidth = 3;
  t->raycastTarget = false;
  t->rectTransform()->SetRect(anchor, offset, {360, 44});
  // Hidden until OnScreenControls::Update finds a non-empty text for the current device.
  t->gameObject->SetActive(false);
  return t;
}

// Null without an engine, and with `create` off also when the module was never made, so callers
// must check the result.
VirtualControls* Controls(bool create) {
  if (!Engine::Exists()) return nullptr;
  return create ? &Engine::Get().GetModule<VirtualControls>() : Engine::Get().FindModule<VirtualControls>();
}

}  // namespace

// ---------------------------------------------------------------------------
// VirtualStick
// ---------------------------------------------------------------------------

void VirtualStick::OnPointerDown(const PointerEvent& e) {
  if (held()) return;  // the stick follows one finger
  pointer_ = e.pointerId;
  Move(e.position);
}

void VirtualStick::OnDrag(const PointerEvent& e) {
  if (e.pointerId == pointer_) Move(e.position);
}

void VirtualStick::OnPointerUp(const PointerEvent& e) {
  if (e.pointerId == pointer_) Release();
}

// Turns a pointer position into a stick value of length 0 to 1. The offset from the centre is cut
// to the radius with its direction kept: with a radius of 170 pixels, a finger 340 pixels to the
// right gives (1, 0) and leaves the knob on the rim.
void VirtualStick::Move(Vec2 pos) {
  RectLayout layout = RectTransform::LayoutOf(gameObject);
  Rect r = layout.screen();
  float radius = std::min(r.width(), r.height()) * 0.5f;
  if (radius <= 0) return;
  Vec2 d = pos - r.centre();
  float len = glm::length(d);
  if (len > radius) d *= radius / len;
  value_ = d / radius;
  // The offset is in screen pixels while anchoredPosition is in canvas units, hence the division
  // by the layout scale.
  if (RectTransform* k = knob.get()) k->anchoredPosition = d / layout.scale;
  Feed();
}

void VirtualStick::Release() {
  // Read before the state is cleared, so that releasing an idle stick feeds nothing. The pointer
  // is cleared before Feed, which makes held() false there and keeps Feed from creating the
  // module.
  bool was = held() || value_ != Vec2(0, 0);
  pointer_ = kNoPointer;
  value_ = {0, 0};
  if (RectTransform* k = knob.get()) k->anchoredPosition = {0, 0};
  if (was) Feed();
}

void VirtualStick::Feed() {
  // Letting go may happen while the engine tears down; it must not create modules then.
  if (VirtualControls* vc = Controls(held())) {
    vc->SetAxis(ControlSource::Screen, horizontalAxis, value_.x);
    vc->SetAxis(ControlSource::Screen, verticalAxis, value_.y);
  }
}

Color VirtualStick::currentTint() const {
  if (!IsInteractable()) return disabledColor;
  return held() ? pressedColor : normalColor;
}

// While no finger holds the stick, the knob shows the current axis values, whatever source set
// them. A diagonal of (1, 1) is shortened to about (0.71, 0.71) so the knob stays within the disc;
// a 340-unit disc moves it at most 170 units. During a drag Move places the knob, so this must
// leave it alone.
void VirtualStick::RefreshVisuals() {
  RectTransform* k = knob.get();
  if (held() || !k) return;
  Vec2 v{VirtualControls::GetAxis(horizontalAxis), VirtualControls::GetAxis(verticalAxis)};
  if (float len = glm::length(v); len > 1) v /= len;
  Vec2 size = RectTransform::Of(gameObject)->sizeDelta;
  k->anchoredPosition = v * (std::min(size.x, size.y) * 0.5f);
}

// ---------------------------------------------------------------------------
// VirtualButton
// ---------------------------------------------------------------------------

void VirtualButton::OnPointerDown(const PointerEvent& e) {
  // Only the first finger presses the control; further ones are just recorded, so lifting one of
  // two fingers does not release it.
  bool first = pointers_.empty();
  pointers_.insert(e.pointerId);
  if (!first) return;
  downFrame_ = Time::frameCount;
  if (VirtualControls* vc = Controls(true)) vc->SetButton(ControlSource::Screen, button, true);
}

void VirtualButton::OnPointerUp(const PointerEvent& e) {
  // Ignores a pointer that never pressed this button, and waits while another finger still holds
  // it.
  if (!pointers_.erase(e.pointerId) || !pointers_.empty()) return;
  if (VirtualControls* vc = Controls(true)) {
    vc->SetButton(ControlSource::Screen, button, false);
    // Pressed and released before VirtualControls saw it: still one frame held.
    if (downFrame_ == Time::frameCount) vc->TapButton(ControlSource::Screen, button);
  }
}

void VirtualButton::OnDisable() {
  if (pointers_.empty()) return;
  // Emptied so that a button hidden under a finger is not still held when shown again; a later
  // lift of that finger then finds no entry and does nothing.
  pointers_.clear();
  if (VirtualControls* vc = Controls(false)) vc->SetButton(ControlSource::Screen, button, false);
}

Color VirtualButton::currentTint() const {
  if (!IsInteractable()) return disabledColor;
  // Also looks pressed when VirtualControls reports the control down without a finger here.
  return held() || VirtualControls::GetButton(button) ? pressedColor : normalColor;
}

// ---------------------------------------------------------------------------
// OnScreenControls
// ---------------------------------------------------------------------------

OnScreenControls* OnScreenControls::Create(Transform* canvas, const std::string& name) {
  GameObject* go = GameObject::Create(name, canvas);
  RectTransform::Of(go)->StretchToParent();
  auto* controls = go->AddComponent<OnScreenControls>();

  auto* base = Image::Create(&go->transform, "Stick", Color(1, 1, 1, 0.28f),
                             {kStickDiameter, kStickDiameter});
  base->SetPicture(Image::Disc(256));
  base->roundHitArea = true;
  base->rectTransform()->SetRect({0, 0}, {0, 0}, {0.5f, 0.5f}, kStickPosition, {kStickDiameter, kStickDiameter});
  auto* knob = Image::Create(&base->gameObject->transform, "Knob", Color(1, 1, 1, 0.7f),
                             {kKnobDiameter, kKnobDiameter});
  knob->SetPicture(Image::Disc(128));
  // Presses pass through the knob to the disc below, whose round hit area decides whether they
  // count.
  knob->raycastTarget = false;
  auto* stick = base->gameObject->AddComponent<VirtualStick>();
  stick->knob = knob->rectTransform();
  controls->stick_ = stick;
  controls->hints_.push_back({"stick", "", "", "", HintText(&base->gameObject->transform, {0, 0}, {0, -34})});

  for (const ButtonPlace& p : kButtons) {
    auto* img = Image::Create(&go->transform, p.object, Color(1, 1, 1, 0.45f), {p.diameter, p.diameter});
    img->SetPicture(Image::Disc(256));
    img->roundHitArea = true;
    img->rectTransform()->SetRect({1, 0}, {1, 0}, {0.5f, 0.5f}, p.position, {p.diameter, p.diameter});
    // The label scales with its disc: 46 for Shoot, 36 for Pass and 22 for Pause.
    Text* label = Text::Create(&img->gameObject->transform, "Label", p.label, p.diameter * 0.2f,
                               Color(0.05f, 0.05f, 0.05f, 0.9f));
    label->bold = true;
    label->wrap = false;
    auto* b = img->gameObject->AddComponent<VirtualButton>();
    b->button = p.control;
    // The pause button sits high on the right: its hint goes under it, the others' above.
    bool under = std::string(p.control) == "pause";
    controls->hints_.push_back({p.control, "", "", "",
                                HintText(&img->gameObject->transform, {0.5f, under ? 0.0f : 1.0f},
                                         {0, under ? -30.0f : 30.0f})});
    // Whatever is neither "pass" nor "shoot" goes to pause_, so a fourth entry in kButtons needs
    // its own case here.
    std::string c = p.control;
    (c == "pass" ? controls->pass_ : c == "shoot" ? controls->shoot_ : controls->pause_) = b;
  }
  // The keys and buttons VirtualControls and the Gamepad module map.
  controls->SetHint("stick", "ARROWS / WASD", "LEFT STICK", "DRAG TO RUN");
  controls->SetHint("pass", "SPACE / J", "A");
  controls->SetHint("shoot", "K", "X / B");
  controls->SetHint("pause", "P / ESC", "START");
  return controls;
}

// Replaces all three texts of the part and refreshes the labels at once; an unknown part name
// changes nothing.
void OnScreenControls::SetHint(const std::string& part, const std::string& keys, const std::string& pad,
                               const std::string& touch) {
  for (Hint& h : hints_)
    if (h.part == part) {
      h.keys = keys;
      h.pad = pad;
      h.touch = touch;
    }
  Update();
}

// Gives an empty string for an unknown part as well as for a label that is switched off.
std::string OnScreenControls::hintShown(const std::string& part) const {
  for (const Hint& h : hints_)
    if (h.part == part && h.text && h.text->gameObject->activeSelf()) return h.text->text;
  return "";
}

void OnScreenControls::Update() {
  InputDevice d = Input::lastDevice();
  for (Hint& h : hints_) {
    Text* t = h.text.get();
    if (!t) continue;
    // Any device other than keyboard or gamepad gets the touch text. An empty text hides the
    // label.
    const std::string& s = d == InputDevice::Keyboard ? h.keys : d == InputDevice::Gamepad ? h.pad : h.touch;
    // Text and active state are written only when they differ, since this runs again and again
    // with mostly unchanged values.
    if (t->text != s) t->text = s;
    if (t->gameObject->activeSelf() != !s.empty()) t->gameObject->SetActive(!s.empty());
  }
}

void OnScreenControls::Awake() {
  // Made now, so it is in the frame before the first press feeds it: a module
  // made during a frame only joins the next one.
  Engine::Get().GetModule<VirtualControls>();
}

VirtualButton* OnScreenControls::button(const std::string& name) const {
  if (name == "pass") return pass_.get();
  if (name == "shoot") return shoot_.get();
  if (name == "pause") return pause_.get();
  return nullptr;
}

// Switches the child parts and not this object, so the component itself stays active while they
// are hidden.
void OnScreenControls::SetVisible(bool on) {
  visible_ = on;
  // Hiding the parts deactivates them, which lets go of the stick and the buttons.
  for (Transform* child : transform->children()) child->gameObject->SetActive(on);
}

}  // namespace eng::ui

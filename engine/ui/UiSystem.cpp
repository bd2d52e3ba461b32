#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace eng::ui {

namespace {
// Submits the widgets' quads in the Render phase, after the cameras have drawn
// and before the overlay pass draws the quads (a module has one row of the module table for all
// its hooks, and the pointer must be read much earlier in the frame).
class UiRenderPass : public Module {
 public:
  ModuleSlot Slot() const override { return ModuleSlot::UiDrawing; }
  void Render() override {
    if (auto* ui = Engine::Get().FindModule<UiSystem>()) Overlay2D::Submit(ui->BuildDrawList());
  }
};
}  // namespace

UiSystem::UiSystem() {
  Engine::Get().GetModule<UiRenderPass>();
  // Scripts read where the keys' focus is: the focused widget's object path, and whether its frame is drawn.
  Engine::Get().AddStateWriter("ui", [this](nlohmann::json& out) {
    Selectable* f = focusedWidget();
    out["focus"] = f ? nlohmann::json(f->gameObject->Path()) : nlohmann::json(nullptr);
    out["focusShown"] = focusShown();
  });
}

// ---------------------------------------------------------------------------
// Canvases and the visible tree
// ---------------------------------------------------------------------------

void UiSystem::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
  nodesValid_ = false;
}

void UiSystem::RemoveCanvas(Canvas* c) {
  std::erase(canvases_, c);
  nodesValid_ = false;
}

// canvases_ holds raw pointers, so a dying canvas must leave it before Collect runs again. The
// node list is dropped for every component, canvas or not.
void UiSystem::ComponentDestroyed(Component* c) {
  std::erase_if(canvases_, [c](Canvas* k) { return static_cast<Component*>(k) == c; });
  nodesValid_ = false;
}

void UiSystem::SceneWillUnload() {
  // Presses do not carry into the next scene; widgets that survive the load
  // (a persistent canvas) are let go properly.
  Focus(nullptr);
  navigator_.Forget();
  auto tracks = std::move(tracks_);
  tracks_.clear();
  for (auto& [id, t] : tracks) Release(id, t, t.position, false);
  RefreshPressedLooks();
  nodesValid_ = false;
}

namespace {
// The walk starts at the parent, so a canvas does not find itself. A disabled canvas counts as
// well, which keeps an enabled canvas nested in it from becoming a root.
bool HasCanvasAbove(const Canvas* c) {
  for (const Transform* t = c->transform->parent(); t; t = t->parent())
    if (t->gameObject->GetComponent<Canvas>()) return true;
  return false;
}
}  // namespace

// Appends go and its active descendants in pre-order. A canvas with children A and B, where A has
// a child C, gives the parents -1, 0, 1, 0 for canvas, A, C, B.
void UiSystem::Visit(GameObject* go, int parent, std::vector<Node>& out) {
  if (go->destroyed() || !go->activeSelf()) return;
  if (parent >= 0)
    if (const Canvas* c = go->GetComponent<Canvas>(); c && !c->enabled()) return;
  int index = int(out.size());
  out.push_back(Node{go, parent, {}});
  for (Transform* child : go->transform.children()) Visit(child->gameObject, index, out);
}

void UiSystem::Collect(std::vector<Node>& out, bool refresh) {
  out.clear();
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && !HasCanvasAbove(c)) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->sequence() < b->sequence();
  });
  for (Canvas* c : roots) Visit(c->gameObject, -1, out);

  if (refresh) {
    // Widgets bring their parts in line with their values first (a slider's
    // fill anchors, a toggle's checkmark), then tint their target graphics.
    for (Node& n : out)
      for (size_t i = 0; i < n.go->components().size(); ++i) {
        Component* c = n.go->components()[i].get();
        if (auto* s = dynamic_cast<Selectable*>(c); s && !s->destroyed() && s->enabled())
          s->RefreshVisuals();
      }
    // Resetting in a pass of its own, before the first tint goes on, means a tint survives
    // wherever in the list its target sits; in one pass a later reset could wipe it.
    for (Node& n : out)
      for (auto& c : n.go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->SetTint(Color::White());
    for (Node& n : out)
      for (auto& c : n.go->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->destroyed() && s->enabled())
          if (Graphic* g = s->target()) g->SetTint(s->currentTint());
  }

  // Parents come before their children in the list, so the parent's layout is ready when a child
  // needs it. The refresh has to come first since it can move anchors.
  for (Node& n : out)
    n.layout = n.parent < 0 ? RectTransform::RootLayout(n.go->GetComponent<Canvas>())
                            : RectTransform::ChildLayout(out[size_t(n.parent)].layout, n.go);
}

const std::vector<UiSystem::Node>& UiSystem::Nodes() {
  if (!nodesValid_) {
    Collect(nodes_, false);
    nodesValid_ = true;
  }
  return nodes_;
}

std::vector<Quad2D> UiSystem::BuildDrawList() {
  Collect(nodes_, true);
  nodesValid_ = true;
  std::vector<Quad2D> out;
  for (const Node& n : nodes_)
    for (auto& c : n.go->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed() && g->enabled())
        g->AppendQuads(n.layout, out);
  navigator_.AppendFrame(*this, out);
  return out;
}

bool UiSystem::BackPressed() {
  if (!Engine::Exists()) return false;
  UiSystem* ui = Engine::Get().FindModule<UiSystem>();
  return ui ? ui->navigator_.backPressed() : Input::GetKeyDown("Escape");
}


// ---------------------------------------------------------------------------
// Hit testing
// ---------------------------------------------------------------------------

int UiSystem::HitNode(Vec2 pos, Selectable** handler) {
  // Runs from the last drawn object to the first. An index with a null handler means the press is
  // blocked; -1 means nothing was hit.
  const auto& nodes = Nodes();
  for (int i = int(nodes.size()) - 1; i >= 0; --i) {
    const Node& n = nodes[size_t(i)];
    bool hasTarget = false, hit = false;
    Selectable* own = nullptr;
    for (auto& c : n.go->components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) {
        // Once an object has a raycast graphic, only its graphics decide the hit, and the widget's
        // own area is ignored.
        hasTarget = true;
        hit = hit || g->Raycast(pos, n.layout);
      } else if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !own) {
        own = s;
      }
    }
    // A widget with no raycast graphic of its own still catches presses on itself.
    if (!hasTarget && own) hit = own->Raycast(pos, n.layout);
    if (!hit) continue;
    Selectable* s = Selectable::For(n.go);
    if (handler) *handler = s && s->IsInteractable() ? s : nullptr;
    return i;
  }
  if (handler) *handler = nullptr;
  return -1;
}

Selectable* UiSystem::WidgetAt(Vec2 screenPos) {
  Selectable* s = nullptr;
  HitNode(screenPos, &s);
  return s;
}

GameObject* UiSystem::ObjectAt(Vec2 screenPos) {
  int i = HitNode(screenPos, nullptr);
  return i < 0 ? nullptr : nodes_[size_t(i)].go;
}

// ---------------------------------------------------------------------------
// Pointers
// ---------------------------------------------------------------------------

void UiSystem::BeginFrame() {
  nodesValid_ = false;
  if (canvases_.empty() && tracks_.empty() && !focused_) {
    navigator_.Update(*this);  // nothing on screen: Escape and B go to the game
    nodesValid_ = false;
    return;
  }

  std::vector<Sample>& samples = samples_;
  samples.clear();
  int touches = Input::touchCount();
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      Touch t = Input::GetTouch(i);
      bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      samples.push_back(Sample{t.fingerId, t.position, t.phase == TouchPhase::Began, !ended, ended,
                               t.phase == TouchPhase::Canceled});
    }
  } else {
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    if (down || up || held) samples.push_back(Sample{-1, Input::mousePosition(), down, held, up, false});
  }
  for (const Sample& s : samples) Handle(s);

  // A pointer that disappeared without ending (touches took over from the
  // mouse, the window lost the touch) lets go without a click.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    bool seen = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == it->first; });
    if (seen) {
      ++it;
      continue;
    }
    Track t = it->second;
    int id = it->first;
    it = tracks_.erase(it);
    Release(id, t, t.position, false);
  }

  RefreshPressedLooks();
  navigator_.Update(*this);
  Type();
  // The frame's updates show and hide panels: lay the tree out afresh when next asked.
  nodesValid_ = false;
}

void UiSystem::Handle(const Sample& s) {
  if (s.down) {
    if (auto it = tracks_.find(s.id); it != tracks_.end()) {
      Track old = it->second;
      tracks_.erase(it);
      Release(s.id, old, s.pos, false);
    }
    Selectable* target = nullptr;
    HitNode(s.pos, &target);
    // A press anywhere but on the field being edited ends the edit.
    if (focused_ && static_cast<Selectable*>(focused_.get()) != target) Focus(nullptr);
    Track t;
    t.target = target;
    t.pressPosition = t.position = s.pos;
    tracks_[s.id] = t;
    if (target && target->navigable) navigator_.PointerFocus(*this, target);
    if (target) {
      target->OnPointerDown(PointerEvent{s.id, s.pos, s.pos});
      nodesValid_ = false;
    }
  } else if (s.held) {
    if (auto it = tracks_.find(s.id); it != tracks_.end()) {
      it->second.position = s.pos;
      if (Selectable* target = it->second.target.get()) {
        target->OnDrag(PointerEvent{s.id, s.pos, it->second.pressPosition});
        nodesValid_ = false;
      }
    }
  }
  if (s.up) {
    if (auto it = tracks_.find(s.id); it != tracks_.end()) {
      Track t = it->second;
      tracks_.erase(it);
      t.position = s.pos;
      Release(s.id, t, s.pos, !s.canceled);
    }
  }
}

void UiSystem::Release(int id, Track& t, Vec2 pos, bool click) {
  Selectable* target = t.target.get();
  if (!target) return;
  bool lands = false;
  // The hit test runs before OnPointerUp, which could move or hide the widget. HitNode hands back
  // interactable widgets only, so a match also means the target could be worked at that moment.
  if (click) {
    Selectable* under = nullptr;
    HitNode(pos, &under);
    lands = under == target;
  }
  PointerEvent e{id, pos, t.pressPosition};
  target->OnPointerUp(e);
  nodesValid_ = false;
  // The pointer-up handler may have switched the widget off or destroyed it.
  if (lands && t.target.get() && target->IsInteractable()) {
    target->OnClick(e);
    nodesValid_ = false;
  }
}

// Rebuilds the looks from the tracks: a press that slides off its widget loses the look and gets
// it back on return.
void UiSystem::RefreshPressedLooks() {
  for (auto& r : pressedLooks_)
    if (Selectable* s = r.get()) s->pressedLook_ = false;
  pressedLooks_.clear();
  for (auto& [id, t] : tracks_) {
    Selectable* target = t.target.get();
    if (!target || WidgetAt(t.position) != target) continue;
    target->pressedLook_ = true;
    pressedLooks_.push_back(target);
  }
}

// ---------------------------------------------------------------------------
// Typing
// ---------------------------------------------------------------------------

void UiSystem::Focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Switched before EndEdit and BeginEdit run, so code they call already sees the new field.
  focused_ = field;
  if (old) old->EndEdit();
  bool window = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (field) {
    field->BeginEdit();
    if (window) SDL_StartTextInput();
  } else if (window) {
    SDL_StopTextInput();
  }
}

void UiSystem::Type() {
  InputField* f = focused_.get();
  if (!f) return;
  if (!f->IsInteractable()) {
    Focus(nullptr);
    return;
  }
  bool submit = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter");
  f->Type(Input::inputString(), Input::GetKeyDown("Backspace"), submit);
}

}  // namespace eng::ui

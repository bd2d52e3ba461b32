#pragma once
// The user-interface module. Each frame, after Input has computed its edges
// and before VirtualControls combines its sources (BeginFrame, the UiPointer row of the module table), it
// reads the pointer (the mouse, or every touch at once) and routes presses to
// widgets. At drawing time a companion module (Render, the UiDrawing row: after the
// cameras, before the overlay pass draws) submits one Overlay2D quad list for
// every visible widget.
//
// Draw order: canvases by sort order (then creation order); within a canvas,
// a parent before its children and earlier siblings before later ones, so
// later siblings and children draw over earlier ones. Hit testing runs the
// same list backwards: the topmost raycast graphic (or Selectable) under the
// pointer takes the press. A press goes to the nearest Selectable on that
// object or above it; when there is none, or it is not interactable, the press
// is swallowed (panels block what lies behind them). A click is delivered on
// release, only when the release lands on the widget the press began on.
//
// Inactive objects, disabled graphics and everything under a disabled canvas
// are neither drawn nor hit.
//
// Keys and controllers reach the same widgets through the focus (see
// FocusNavigator.h): after the pointer, each frame moves or presses the
// focused widget, and the focus frame is drawn over everything.
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Overlay2D.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Canvas;
class InputField;

class UiSystem : public Module {
 public:
  UiSystem();
  ModuleSlot Slot() const override { return ModuleSlot::UiPointer; }
  void BeginFrame() override;
  void SceneWillUnload() override;
  void ComponentDestroyed(Component* c) override;

  static UiSystem& Get() { return Engine::Get().GetModule<UiSystem>(); }

  // Every visible widget's quads in draw order (what is submitted for drawing).
  std::vector<Quad2D> BuildDrawList();
  // The widget a press at `screenPos` (pixels, origin bottom-left) would go to;
  // null when nothing interactable is there or something blocks it.
  Selectable* WidgetAt(Vec2 screenPos);
  // The object whose graphic (or widget) is topmost at `screenPos`, blocking or not.
  GameObject* ObjectAt(Vec2 screenPos);

  // The input field taking typed text, if any.
  InputField* focusedField() const { return focused_.get(); }
  void Focus(InputField* field);  // null ends the current edit

  // The widget the keys and the controller act on (null when none is on screen);
  // whether its frame is drawn; and moving the focus from code (a menu's first choice).
  Selectable* focusedWidget() { return navigator_.Focused(*this); }
  bool focusShown() { return navigator_.Shown(*this); }
  void SetFocus(Selectable* s) { navigator_.SetFocus(s); }
  // The press keys press nothing for a moment (a panel that just came up over play).
  void HoldPresses(float seconds) { navigator_.HoldPresses(seconds); }
  // Escape or controller B went down this frame and no cancel button took it:
  // the game's own way back (the match opens its pause window).
  static bool BackPressed();

  // Canvases register themselves while enabled.
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);

  // One visible object in draw order, with its layout.
  struct Node {
    GameObject* go;
    int parent;  // index in the list, -1 for a canvas root
    RectLayout layout;
  };
  // The visible objects of every enabled canvas, in draw order.
  const std::vector<Node>& Nodes();

 private:
  struct Track {
    Ref<Selectable> target;
    Vec2 pressPosition{0, 0};
    Vec2 position{0, 0};
  };
  struct Sample {
    int id;
    Vec2 pos;
    bool down, held, up, canceled;
  };
  void Collect(std::vector<Node>& out, bool refresh);
  void Visit(GameObject* go, int parent, std::vector<Node>& out);
  int HitNode(Vec2 pos, Selectable** handler);
  void Handle(const Sample& s);
  void Release(int id, Track& t, Vec2 pos, bool click);
  void Type();
  void RefreshPressedLooks();

  std::vector<Canvas*> canvases_;
  std::vector<Node> nodes_;
  bool nodesValid_ = false;
  std::vector<Sample> samples_;  // this frame's pointers (kept to avoid reallocating)
  std::map<int, Track> tracks_;
  std::vector<Ref<Selectable>> pressedLooks_;
  Ref<InputField> focused_;
  FocusNavigator navigator_;
};

}  // namespace eng::ui

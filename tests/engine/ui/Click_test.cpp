// Which widget a press and release reach: topmost wins, hidden and disabled
// widgets take nothing, a click needs press and release on the same widget,
// and buttons run the operation they are wired to by name.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiQuery.h"

using namespace eng;
using namespace eng::ui;

namespace {

// A button at `centre` (canvas units from the bottom-left) counting its clicks.
Button* CountingButton(Transform* parent, const std::string& name, Vec2 centre, int* clicks) {
  Button* b = Button::Create(parent, name, name);
  b->rectTransform()->SetRect({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {300, 100});
  b->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}

// 1280x720 is 2/3 of the canvas: canvas (x, y) is pixel (x, y) * 2/3.
Vec2 Px(Vec2 canvasPoint) { return canvasPoint * (2.0f / 3); }

}  // namespace

TEST_F(UiTest, TopmostOfOverlappingButtonsTakesTheClick) {
  Canvas* canvas = Canvas::Create();
  int under = 0, over = 0;
  CountingButton(canvas->transform, "Under", {600, 500}, &under);
  CountingButton(canvas->transform, "Over", {700, 500}, &over);  // later sibling: drawn on top
  Click(Px({650, 500}));  // where both overlap
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  Click(Px({500, 500}));  // only the lower one
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);

  // A canvas with a higher sort order is above, whatever the creation order.
  Canvas* back = Canvas::Create("Back", -1);
  int behind = 0;
  CountingButton(back->transform, "Behind", {700, 500}, &behind);
  Click(Px({700, 500}));
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(over, 2);
}

TEST_F(UiTest, HiddenOrDisabledButtonsTakeNoClick) {
  struct Case {
    const char* name;
    std::function<void(Button*, Canvas*)> disable;
  };
  const Case cases[] = {
      {"inactive object", [](Button* b, Canvas*) { b->gameObject->SetActive(false); }},
      {"inactive parent", [](Button* b, Canvas*) { b->transform->parent()->gameObject->SetActive(false); }},
      {"not interactable", [](Button* b, Canvas*) { b->interactable = false; }},
      {"button disabled", [](Button* b, Canvas*) { b->SetEnabled(false); }},
      {"canvas disabled", [](Button*, Canvas* c) { c->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    Canvas* canvas = Canvas::Create();
    GameObject* group = GameObject::Create("Group", canvas->transform);
    int clicks = 0;
    Button* b = CountingButton(&group->transform, "B", {600, 500}, &clicks);
    c.disable(b, canvas);
    Click(Px({600, 500}));
    EXPECT_EQ(clicks, 0) << c.name;
    EXPECT_FALSE(QueryWidget("Canvas/Group/B").interactable) << c.name;
    engine.DestroyScene();
  }
}

TEST_F(UiTest, PressOnOneReleaseOnAnotherClicksNeither) {
  Canvas* canvas = Canvas::Create();
  int a = 0, b = 0;
  CountingButton(canvas->transform, "A", {400, 500}, &a);
  Button* bb = CountingButton(canvas->transform, "B", {1200, 500}, &b);
  Press(Px({400, 500}));
  MoveMouse(Px({1200, 500}));
  EXPECT_FALSE(bb->pressed());  // held elsewhere: B shows no pressed look
  Release(Px({1200, 500}));
  EXPECT_EQ(a + b, 0);

  // Sliding off and back before letting go still clicks.
  Press(Px({400, 500}));
  MoveMouse(Px({1200, 500}));
  MoveMouse(Px({410, 500}));
  Release(Px({410, 500}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(UiTest, ButtonLookFollowsItsState) {
  Canvas* canvas = Canvas::Create();
  int clicks = 0;
  Button* b = CountingButton(canvas->transform, "B", {600, 500}, &clicks);
  const Color base = b->target()->color;
  auto shown = [&] {
    for (const Quad2D& q : ui().BuildDrawList())
      if (!q.texture) return q.color;  // the background (the label is a texture)
    return Color::Clear();
  };
  EXPECT_EQ(shown(), base);
  Press(Px({600, 500}));
  EXPECT_TRUE(b->pressed());
  EXPECT_LT(shown().r, base.r);  // darker while held
  MoveMouse(Px({1500, 500}));
  EXPECT_EQ(shown(), base);      // held elsewhere: back to normal
  Release(Px({1500, 500}));
  b->interactable = false;
  EXPECT_LT(shown().a, base.a);  // greyed and faded
}

TEST_F(UiTest, PanelBlocksClicksToWidgetsBehindIt) {
  Canvas* canvas = Canvas::Create();
  int clicks = 0;
  CountingButton(canvas->transform, "B", {600, 500}, &clicks);
  Panel* cover = Panel::Create(canvas->transform, "Cover");
  Click(Px({600, 500}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui().ObjectAt(Px({600, 500})), cover->gameObject);
  cover->raycastTarget = false;  // a see-through overlay lets presses pass
  Click(Px({600, 500}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonRunsItsOperationByName) {
  Canvas* canvas = Canvas::Create();
  GameObject* pause = GameObject::Create("Pause", canvas->transform);
  Button* resume = Button::Create(&pause->transform, "Resume", "RESUME", "PauseScript.OnResume");
  int resumed = 0;
  bindings::Bind("PauseScript.OnResume", [&] { ++resumed; });
  WidgetHit hit = QueryWidget("Canvas/Pause/Resume");
  ASSERT_TRUE(hit.found && hit.visible && hit.interactable) << hit.reason;
  Click(hit.centre);
  EXPECT_EQ(resumed, 1);
  // The label on top of the button passes the press to it.
  Click(QueryWidget("Canvas/Pause/Resume/Text").centre);
  EXPECT_EQ(resumed, 2);
  // An unbound operation logs and does not crash.
  resume->onClickOperation = "Nobody.Home";
  log::ClearRecent();
  Click(hit.centre);
  EXPECT_TRUE(log::Contains("Nobody.Home"));
}

TEST_F(UiTest, QueryWidgetReportsWhereAndWhetherAClickLands) {
  Canvas* canvas = Canvas::Create();
  Button* b = Button::Create(canvas->transform, "Play", "PLAY");
  // Its bottom-right corner 200 in from the right and 100 up: 300x100 to the left of that.
  b->rectTransform()->SetRect({1, 0}, {-200, 100}, {300, 100});
  ui::Image::Create(canvas->transform, "Logo");

  WidgetHit hit = QueryWidget("Canvas/Play");
  EXPECT_TRUE(hit.found && hit.visible && hit.interactable) << hit.reason;
  EXPECT_NEAR(hit.centre.x, (1920 - 200 - 150) * 2.0f / 3, 0.01f);
  EXPECT_NEAR(hit.centre.y, (100 + 50) * 2.0f / 3, 0.01f);

  WidgetHit logo = QueryWidget("Canvas/Logo");
  EXPECT_TRUE(logo.found && logo.visible);
  EXPECT_FALSE(logo.interactable);

  WidgetHit missing = QueryWidget("Canvas/Nope");
  EXPECT_FALSE(missing.found);
  EXPECT_NE(missing.reason.find("Canvas/Nope"), std::string::npos);

  b->gameObject->SetActive(false);
  hit = QueryWidget("Canvas/Play");
  EXPECT_TRUE(hit.found);
  EXPECT_FALSE(hit.visible || hit.interactable);

  b->gameObject->SetActive(true);
  canvas->SetEnabled(false);
  hit = QueryWidget("Canvas/Play");
  EXPECT_TRUE(hit.found);
  EXPECT_FALSE(hit.visible);
  EXPECT_NE(hit.reason.find("disabled canvas"), std::string::npos);
}

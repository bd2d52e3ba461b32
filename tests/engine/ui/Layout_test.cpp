// Anchored rectangles land on the expected screen pixels at several screen sizes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransform.h"

using namespace eng;
using namespace eng::ui;

namespace {

// One row holds the arguments for SetRect and the rectangle they must produce, in pixels with y
// growing upwards from the bottom-left corner.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect at1080;  // pixels at 1920x1080 (scale 1); 1280x720 is the same times 2/3
};

// Where the two anchors meet, sizeDelta is the size itself; where they differ, it is added to the
// span between them. In the last row the width is 1920 - 120 = 1800 and the centre 960 + 40 =
// 1000, so x runs from 100 to 1900.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{860, 490}, {1060, 590}}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {300, 100}, {{1610, 970}, {1910, 1070}}},
    {"pivot top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {{960, 440}, {1060, 540}}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {{0, 960}, {1920, 1080}}},
    {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 10}, {-120, -80}, {{100, 50}, {1900, 1050}}},
};

// The tolerance of 0.01 pixel absorbs float rounding, since a scale such as 2/3 has no exact float
// value.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.min.x, want.min.x, 0.01f) << what;
  EXPECT_NEAR(got.min.y, want.min.y, 0.01f) << what;
  EXPECT_NEAR(got.max.x, want.max.x, 0.01f) << what;
  EXPECT_NEAR(got.max.y, want.max.y, 0.01f) << what;
}

// Multiplying both corners is enough only because 1280x720 has the same shape as 1920x1080. At
// another shape the canvas size changes too, and anchored points move.
Rect Scaled(const Rect& r, float s) { return Rect{r.min * s, r.max * s}; }

}  // namespace

TEST_F(UiTest, AnchorsAndPivotGiveExpectedPixels) {
  Canvas* canvas = Canvas::Create();
  for (const LayoutCase& c : kCases) {
    auto* rt = RectTransform::Of(GameObject::Create(c.name, canvas->transform));
    rt->SetRect(c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    // The screen changes after SetRect and no frame runs before the read, so ScreenRect must
    // follow the screen size at the moment of the call.
    Screen::width = 1920, Screen::height = 1080;
    ExpectRect(rt->ScreenRect(), c.at1080, std::string(c.name) + " at 1920x1080");
    Screen::width = 1280, Screen::height = 720;
    ExpectRect(rt->ScreenRect(), Scaled(c.at1080, 2.0f / 3), std::string(c.name) + " at 1280x720");
  }
}

TEST_F(UiTest, OtherShapesBlendWidthAndHeight) {
  // A square screen: scale sqrt(1000/1920 * 1000/1080) = 0.69444, canvas 1440x1440.
  Screen::width = 1000, Screen::height = 1000;
  Canvas* canvas = Canvas::Create();
  EXPECT_NEAR(canvas->scaleFactor(), 0.694444f, 1e-4f);
  EXPECT_NEAR(canvas->size().x, 1440, 0.05f);
  auto* rt = RectTransform::Of(GameObject::Create("corner", canvas->transform));
  // This shorter SetRect uses one point for both anchors and the pivot. The right edge is 1000 -
  // 10 * 0.69444 = 993.06, and the left edge lies 300 * 0.69444 = 208.33 before it.
  rt->SetRect({1, 1}, {-10, -10}, {300, 100});
  ExpectRect(rt->ScreenRect(), {{784.72f, 923.61f}, {993.06f, 993.06f}}, "top-right on a square");
  // Match 0 fits the width exactly.
  canvas->matchWidthOrHeight = 0;
  EXPECT_NEAR(canvas->scaleFactor(), 1000.0f / 1920, 1e-5f);
}

TEST_F(UiTest, FitInsideKeepsTheWholeLayoutOnScreenAtAnyShape) {
  // Narrow screens fit the width, wide ones the height; the spare room goes to the longer side.
  struct Case {
    float w, h, scale;
    Vec2 size;
  };
  // The expected scale is the smaller of w / 1920 and h / 1080. For 800x600 that is 0.4167, not
  // 0.5556, which makes the canvas 1920 by 600 / 0.4167 = 1440 units.
  const Case cases[] = {{1280, 720, 2.0f / 3, {1920, 1080}},
                        {800, 600, 800.0f / 1920, {1920, 1440}},
                        {2400, 1080, 1, {2400, 1080}},
                        {1000, 2000, 1000.0f / 1920, {1920, 3840}}};
  Canvas* canvas = Canvas::Create();
  canvas->fitInside = true;
  auto* corner = RectTransform::Of(GameObject::Create("corner", canvas->transform));
  corner->SetRect({1, 1}, {-10, -10}, {300, 100});
  for (const Case& c : cases) {
    Screen::width = int(c.w), Screen::height = int(c.h);
    std::string at = std::to_string(int(c.w)) + "x" + std::to_string(int(c.h));
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << at;
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f) << at;
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f) << at;
    // A top-right widget stays inside the screen.
    EXPECT_LE(corner->ScreenRect().max.x, c.w + 0.01f) << at;
    EXPECT_LE(corner->ScreenRect().max.y, c.h + 0.01f) << at;
  }
}

TEST_F(UiTest, NestingHelpersAndScale) {
  Screen::width = 1920, Screen::height = 1080;
  Canvas* canvas = Canvas::Create();
  GameObject* panel = GameObject::Create("Panel", canvas->transform);
  RectTransform::Of(panel)->SetRect({0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* child = RectTransform::Of(GameObject::Create("Child", &panel->transform));
  child->SetRect({0, 0}, {0, 0}, {50, 50});
  ExpectRect(child->ScreenRect(), {{860, 490}, {910, 540}}, "anchored to the parent's corner");
  child->StretchToParent(10);
  ExpectRect(child->ScreenRect(), {{870, 500}, {1050, 580}}, "stretched with a margin");
  // An object with no RectTransform fills its parent.
  GameObject* plain = GameObject::Create("Plain", &panel->transform);
  ExpectRect(RectTransform::LayoutOf(plain).screen(), {{860, 490}, {1060, 590}}, "plain object");

  // Scale 2 on the panel grows it and its children about the panel's pivot.
  panel->transform.SetLocalScale({2, 2, 1});
  // The centre (960, 540) stays put while the half size goes from 100x50 to 200x100.
  ExpectRect(RectTransform::Of(panel)->ScreenRect(), {{760, 440}, {1160, 640}}, "scaled panel");
  // The child's margin doubles with the panel, from 10 to 20, so its left edge is 760 + 20 = 780.
  ExpectRect(child->ScreenRect(), {{780, 460}, {1140, 620}}, "child of scaled panel");
  EXPECT_EQ(child->canvas(), canvas);
}

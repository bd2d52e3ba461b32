// What the widgets draw and how they take input: image fills in the draw
// list, slider drags, typing into an input field, toggles, and text textures.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace eng;
using namespace eng::ui;

namespace {

// The draw list's quads that use `texture` (or plain colour when null) and `color`.
std::vector<Quad2D> QuadsOf(UiSystem& ui, Color color) {
  std::vector<Quad2D> out;
  for (Quad2D& q : ui.BuildDrawList())
    if (q.color == color) out.push_back(q);
  return out;
}

}  // namespace

TEST_F(UiTest, FilledImagesDrawTheFilledPart) {
  Screen::width = 1920, Screen::height = 1080;
  Canvas* canvas = Canvas::Create();
  const Color red(1, 0, 0, 1);
  ui::Image* bar = ui::Image::Create(canvas->transform, "Bar", red, {400, 100});  // (760,490)-(1160,590)
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.5f;

  auto quads = QuadsOf(ui(), red);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].min, Vec2(760, 490));
  EXPECT_EQ(quads[0].max, Vec2(960, 590));
  EXPECT_EQ(quads[0].uvMax.x, 0.5f);  // the left half of the picture, not squeezed

  bar->fillOrigin = 1;  // from the right
  quads = QuadsOf(ui(), red);
  EXPECT_EQ(quads[0].min, Vec2(960, 490));
  EXPECT_EQ(quads[0].uvMin.x, 0.5f);

  bar->fillMethod = FillMethod::Vertical;
  bar->fillOrigin = 0;
  bar->fillAmount = 0.25f;
  quads = QuadsOf(ui(), red);
  EXPECT_EQ(quads[0].min, Vec2(760, 490));
  EXPECT_EQ(quads[0].max, Vec2(1160, 515));
  EXPECT_EQ(quads[0].uvMin.y, 0.75f);  // v runs down the picture: the bottom quarter

  // Radial: a quarter sweep covers the top-right quarter only.
  bar->fillMethod = FillMethod::Radial360;
  quads = QuadsOf(ui(), red);
  ASSERT_FALSE(quads.empty());
  float area = 0;
  for (const Quad2D& q : quads) {
    EXPECT_GE(q.min.x, 960 - 0.01f);
    EXPECT_GE(q.min.y, 540 - 0.01f);
    area += (q.max.x - q.min.x) * (q.max.y - q.min.y);
  }
  EXPECT_NEAR(area, 400 * 100 * 0.25f, 400 * 100 * 0.02f);

  bar->fillAmount = 0;
  EXPECT_TRUE(QuadsOf(ui(), red).empty());
  bar->gameObject->SetActive(false);
  bar->type = ImageType::Simple;
  EXPECT_TRUE(QuadsOf(ui(), red).empty());
}

TEST_F(UiTest, SettingTheSamePictureAgainKeepsIt) {
  // Menus set the player's flag again whenever the team is set; the flag must stay drawn.
  resources::RegisterTexture("Test/flag", [] { return eng::Image(4, 4); });
  Canvas* canvas = Canvas::Create();
  ui::Image* flag = ui::Image::Create(canvas->transform, "Flag");
  flag->SetPicture("Test/flag");
  auto first = flag->picture();
  ASSERT_TRUE(first);
  flag->SetPicture("Test/flag");
  EXPECT_EQ(flag->picture(), first);
  // Another picture and back again loads each time.
  resources::RegisterTexture("Test/other", [] { return eng::Image(2, 2); });
  flag->SetPicture("Test/other");
  EXPECT_NE(flag->picture(), first);
  flag->SetPicture("Test/flag");
  EXPECT_TRUE(flag->picture());
  EXPECT_EQ(flag->picture()->width(), 4);
}

TEST_F(UiTest, DrawOrderIsCanvasOrderThenHierarchy) {
  Canvas* top = Canvas::Create("Top", 5);
  Canvas* bottom = Canvas::Create("Bottom", 0);
  const Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 1), d(1, 1, 0, 1);
  ui::Image* parent = ui::Image::Create(top->transform, "Parent", a);
  ui::Image::Create(parent->transform, "Child", b);
  ui::Image::Create(top->transform, "Sibling", c);
  ui::Image::Create(bottom->transform, "Low", d);
  std::vector<Color> order;
  for (const Quad2D& q : ui().BuildDrawList()) order.push_back(q.color);
  EXPECT_EQ(order, (std::vector<Color>{d, a, b, c}));
}

TEST_F(UiTest, SliderFollowsThePointer) {
  Screen::width = 1920, Screen::height = 1080;
  Canvas* canvas = Canvas::Create();
  Slider* s = Slider::Create(canvas->transform, "Volume", 0, 10, 2);  // spans x 660..1260
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  Press({810, 540});  // a quarter along
  EXPECT_NEAR(s->value(), 2.5f, 1e-4f);
  MoveMouse({1110, 545});
  EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
  MoveMouse({2000, 540});  // past the end: clamped
  EXPECT_EQ(s->value(), 10);
  Release({2000, 540});
  EXPECT_EQ(heard.back(), 10);

  // The fill reaches the value in the draw list.
  s->SetValue(5);
  auto* fill = s->fillRect.get();
  ui().BuildDrawList();
  EXPECT_NEAR(fill->ScreenRect().max.x, 960, 0.01f);

  s->wholeNumbers = true;
  Click({1000, 540});  // 5.67 rounds to 6
  EXPECT_EQ(s->value(), 6);
  s->interactable = false;
  Click({700, 540});
  EXPECT_EQ(s->value(), 6);
}

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocused) {
  Canvas* canvas = Canvas::Create();
  InputField* f = InputField::Create(canvas->transform, "Name", "Your name");
  f->characterLimit = 6;
  std::string ended;
  f->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  Vec2 at = f->rectTransform()->ScreenRect().centre();

  input->AddText("ignored");  // not focused yet
  Frame();
  EXPECT_EQ(f->text(), "");

  Click(at);
  EXPECT_TRUE(f->isFocused());
  input->AddText("Zoë");
  Frame();
  input->AddText("Smith");
  Frame();
  EXPECT_EQ(f->text(), "ZoëSmi");  // six characters, the ë counted once

  input->SetKey("Backspace", true);
  Frame();
  input->SetKey("Backspace", false);
  Frame();
  EXPECT_EQ(f->text(), "ZoëSm");
  input->SetKey("Return", true);
  Frame();
  input->SetKey("Return", false);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, "ZoëSm");
  EXPECT_EQ(f->textComponent->text, "ZoëSm");

  // A press elsewhere also ends the edit.
  Click(at);
  ended.clear();
  Click({5, 5});
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, "ZoëSm");
}

TEST_F(UiTest, TogglesFlipAndGroupsKeepOneOn) {
  Canvas* canvas = Canvas::Create();
  auto* group = canvas->gameObject->AddComponent<ToggleGroup>();
  Toggle* easy = Toggle::Create(canvas->transform, "Easy", "Easy", true);
  Toggle* hard = Toggle::Create(canvas->transform, "Hard", "Hard");
  hard->rectTransform()->anchoredPosition = {0, -200};
  easy->SetGroup(group);
  hard->SetGroup(group);
  Vec2 easyAt = easy->rectTransform()->ScreenRect().centre();
  Vec2 hardAt = hard->rectTransform()->ScreenRect().centre();

  Click(hardAt);
  EXPECT_TRUE(hard->isOn());
  EXPECT_FALSE(easy->isOn());
  Click(hardAt);  // the group keeps one on
  EXPECT_TRUE(hard->isOn());
  ui().BuildDrawList();
  EXPECT_FALSE(easy->graphic->enabled());
  EXPECT_TRUE(hard->graphic->enabled());

  hard->SetGroup(nullptr);
  Click(hardAt);
  EXPECT_FALSE(hard->isOn());
  Click(easyAt);
  EXPECT_TRUE(easy->isOn());
}

TEST_F(UiTest, TextRendersOnceAndFitsItsRectangle) {
  if (!Font::Find("DejaVu Sans")) GTEST_SKIP() << "no DejaVu Sans on this machine";
  Canvas* canvas = Canvas::Create();
  Text* label = Text::Create(canvas->transform, "Score", "1 - 0", 60);
  label->rectTransform()->SetRect({0.5f, 0.5f}, {0, 0}, {600, 200});

  ui().BuildDrawList();
  auto first = label->texture();
  ASSERT_TRUE(first);
  EXPECT_GT(first->width(), 0);
  ui().BuildDrawList();
  label->color = Color(1, 0, 0, 1);  // retints the same texture
  auto quads = ui().BuildDrawList();
  EXPECT_EQ(label->texture(), first);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, Color(1, 0, 0, 1));
  // One texel per pixel, centred in the rectangle.
  EXPECT_EQ(quads[0].max - quads[0].min, Vec2(first->width(), first->height()));
  EXPECT_NEAR((quads[0].min.x + quads[0].max.x) * 0.5f, 640, 1);

  // Identical labels share a texture; a new string gets a new one.
  Text* twin = Text::Create(canvas->transform, "Twin", "1 - 0", 60);
  twin->rectTransform()->SetRect({0.5f, 0.5f}, {0, 300}, {600, 200});
  ui().BuildDrawList();
  EXPECT_EQ(twin->texture(), first);
  label->text = "2 - 0";
  ui().BuildDrawList();
  EXPECT_NE(label->texture(), first);

  // Wrapping breaks a long line; best fit shrinks it into the box.
  Text* blurb = Text::Create(canvas->transform, "Blurb", "a rather long line of words for a small box", 60);
  blurb->rectTransform()->SetRect({0.5f, 0.5f}, {0, 0}, {400, 100});
  Vec2 wrapped = blurb->preferredSize();
  EXPECT_LE(wrapped.x, 400 + 1);
  EXPECT_GT(wrapped.y, 100);  // several lines, taller than the box
  blurb->bestFit = true;
  Vec2 fitted = blurb->preferredSize();
  EXPECT_LE(fitted.y, 100 + 1);
  EXPECT_LT(blurb->shownFontSize(), 60);
  EXPECT_GE(blurb->shownFontSize(), blurb->minFontSize);

  // An outline grows the picture by its width on each side.
  Vec2 plain(label->texture()->width(), label->texture()->height());
  label->outlineWidth = 3;  // canvas units: 2 pixels at 1280x720
  ui().BuildDrawList();
  EXPECT_EQ(Vec2(label->texture()->width(), label->texture()->height()), plain + Vec2(4, 4));
}

TEST_F(UiTest, UnknownFontFamilyNeverCrashes) {
  log::ClearRecent();
  auto f = Font::Find("No Such Family 123");
  // fontconfig substitutes the closest font it has (logged), or there is none.
  if (f) {
    EXPECT_GT(f->Width("abc", 20), 0);
    EXPECT_TRUE(log::Contains("No Such Family 123"));
  }
  Canvas* canvas = Canvas::Create();
  Text* t = Text::Create(canvas->transform, "T", "hello");
  t->fontFamily = "No Such Family 123";
  ui().BuildDrawList();  // draws with the substitute, or nothing
}

/*
 * Rasterises a summary of recent frame times into a texture and submits that texture as one quad
 * on each shown frame. The toggle in BeginFrame also clears the redraw deadline, so the next
 * Render makes fresh text instead of showing an old picture.
 */
#include "engine/ui/FrameTimeDisplay.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace eng::ui {
namespace {
constexpr double kRedrawSeconds = 0.5;
constexpr float kMargin = 8;
}  // namespace

void FrameTimeDisplay::BeginFrame() {
  if (Input::GetKeyDown(kToggleKey)) {
    shown = !shown;
    nextRedraw_ = 0;
  }
}

void FrameTimeDisplay::Render() {
  if (!shown) return;
  if (Time::unscaledTime >= nextRedraw_) {
    // Moved on before the font lookup, so a failed lookup is retried after half a second, not on
    // every frame.
    nextRedraw_ = Time::unscaledTime + kRedrawSeconds;
    auto font = Font::Find("DejaVu Sans Mono");
    if (!font) return;
    TextStyle style;
    style.pixelSize = 16;
    style.outline = 1;
    Image image = font->Render({"frame " + FrameTimes::Window().Summary()}, style);
    width_ = float(image.width);
    height_ = float(image.height);
    picture_ = Texture::FromImage(std::move(image), "frame times");
  }
  if (!picture_) return;
  Quad2D q;
  // Screen y grows upward: on a 1080-pixel-high screen a picture 20 pixels high spans 1052 to
  // 1072.
  q.min = {kMargin, float(Screen::height) - kMargin - height_};
  q.max = {kMargin + width_, float(Screen::height) - kMargin};
  q.texture = picture_;
  Overlay2D::Submit(q);
}

}  // namespace eng::ui

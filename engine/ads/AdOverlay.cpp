/*
 * Builds an ad screen from UI parts, then runs it frame by frame. Open moves the ad's description
 * into the component and wires the buttons. Update reports the opening, adds up the time and, once
 * the ad's length is over, unlocks Close and, for a video, reports it as watched. Close and Skip
 * both leave through Finish, which destroys the object and passes the outcome to onClose. The flag
 * finished_ is set before any of that and checked on every path, so an ad ends once.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ads {

namespace {

// Anchors the text to the middle of its parent, so pos is an offset from there.
ui::Text* Label(Transform* parent, const std::string& name, const std::string& text, float size, Vec2 pos,
                Vec2 box, Color color = Color::White()) {
  ui::Text* t = ui::Text::Create(parent, name, text, size, color);
  ui::RectTransform::Of(t->gameObject)->SetRect({0.5f, 0.5f}, pos, box);
  return t;
}

Color Darker(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

}  // namespace

AdOverlay* AdOverlay::Open(OverlayAd ad) {
  ui::Canvas* canvas = ui::Canvas::Create("AdOverlay", 1000);
  GameObject* root = canvas->gameObject;
  GameObject::DontDestroyOnLoad(root);
  Transform* rt = &root->transform;
  ui::Panel::Create(rt, "Backdrop", Color::Rgb8(8, 8, 12, 245));

  // The advertiser's panel: a card in the ad's colour with a headline.
  ui::Image* card = ui::Image::Create(rt, "Creative", ad.background, {1400, 760});
  card->raycastTarget = false;
  Transform* ct = &card->gameObject->transform;
  ui::Image* band = ui::Image::Create(ct, "Band", Darker(ad.background, 0.55f), {1400, 150});
  band->raycastTarget = false;
  ui::RectTransform::Of(band->gameObject)->SetRect({0.5f, 1}, {0, 0}, {1400, 150});
  Label(ct, "Tag", "AD", 44, {-610, 305}, {140, 80}, Color::Rgb8(255, 210, 60))->bold = true;
  Label(ct, "Network", "Network " + ad.network + " · " + ad.kind, 40, {80, 305}, {1100, 80});
  std::string headline = ad.rewarded ? "Watch the video to the end\nto earn your reward"
                                       : "Your game's next favourite\nis one tap away";
  ui::Text* h = Label(ct, "Headline", headline, 72, {0, 60}, {1300, 260});
  h->bold = true;
  h->outlineWidth = 3;
  Label(ct, "Unit", "unit " + ad.unit, 28, {0, -140}, {1300, 50}, Color(1, 1, 1, 0.7f));

  AdOverlay* o = root->AddComponent<AdOverlay>();
  // The ad is moved from here on: the labels above had to read it first, and the code below reads
  // o->ad_.
  o->ad_ = std::move(ad);
  o->countdown_ = Label(ct, "Countdown", "", 40, {0, -230}, {1000, 70});
  if (o->ad_.rewarded) {
    ui::Image* track = ui::Image::Create(ct, "Track", Color(0, 0, 0, 0.5f), {1200, 24});
    track->raycastTarget = false;
    ui::RectTransform::Of(track->gameObject)->SetRect({0.5f, 0.5f}, {0, -310}, {1200, 24});
    o->progress_ = ui::Image::Create(&track->gameObject->transform, "Progress", Color::Rgb8(255, 210, 60), {1200, 24});
    o->progress_->raycastTarget = false;
    o->progress_->type = ui::ImageType::Filled;
    o->progress_->fillAmount = 0;
    o->skip_ = ui::Button::Create(rt, "Skip", "SKIP");
    ui::RectTransform::Of(o->skip_->gameObject)->SetRect({1, 0}, {-200, 90}, {300, 100});
    o->skip_->onClick.AddListener([o] { o->Skip(); });
    o->skip_->cancel = true;  // Escape or controller B skips
  }
  o->close_ = ui::Button::Create(rt, "Close", "CLOSE  X");
  ui::RectTransform::Of(o->close_->gameObject)->SetRect({1, 1}, {-200, -80}, {320, 100});
  o->close_->onClick.AddListener([o] { o->Close(); });
  o->close_->cancel = true;       // Escape or controller B closes once it shows
  o->close_->preferFocus = true;  // Return, Space or controller A press it
  // Close stays hidden until Update sets canClose_, the same flag that AdOverlay::Close tests, so
  // a direct call is refused for as long as the button is hidden.
  o->close_->gameObject->SetActive(false);
  log::Info("ads: showing network {} {} '{}'", o->ad_.network, o->ad_.kind, o->ad_.unit);
  return o;
}

void AdOverlay::Update() {
  if (finished_) return;
  // The callbacks may hold a plain pointer to the ad object, so this test comes before any of them
  // is called. A weak pointer that never had an owner also counts as expired.
  if (ad_.owner.expired()) {  // the ad object went away: leave quietly
    finished_ = true;
    GameObject::Destroy(gameObject);
    return;
  }
  if (!opened_) {
    opened_ = true;
    if (ad_.onOpen) ad_.onOpen();
    // The handler may have ended the ad, for example through Skip, and then nothing more is done
    // this frame.
    if (finished_) return;
  } else {
    // The opening frame adds no time, so the countdown starts from the full length.
    elapsed_ += Time::unscaledDeltaTime;
  }
  float left = std::max(0.f, ad_.seconds - elapsed_);
  if (ad_.rewarded) {
    // The lower bound of 0.01 prevents a division by zero for an ad of no length. Two seconds into
    // a five-second video the bar is at 0.4.
    if (progress_) progress_->fillAmount = std::min(1.f, elapsed_ / std::max(0.01f, ad_.seconds));
    if (!watched_ && left <= 0) {
      // Set before onWatched is called, so the reward is told once and Skip is refused from then
      // on, even from inside the handler.
      watched_ = true;
      canClose_ = true;
      if (skip_) skip_->gameObject->SetActive(false);
      close_->gameObject->SetActive(true);
      if (ad_.onWatched) ad_.onWatched();
    }
    // Rounding up keeps the count at 1 until the time is really over: 2.1 seconds left reads as 3.
    countdown_->text = watched_ ? "Reward earned" : fmt::format("Video ends in {}", int(std::ceil(left)));
  } else {
    if (!canClose_ && left <= 0) {
      canClose_ = true;
      close_->gameObject->SetActive(true);
    }
    countdown_->text = canClose_ ? "" : fmt::format("Close in {}", int(std::ceil(left)));
  }
}

bool AdOverlay::Close() {
  if (finished_ || !canClose_) return false;
  Finish(OverlayAd::Outcome::Closed);
  return true;
}

bool AdOverlay::Skip() {
  // A video watched to its end can no longer be skipped; it has to leave through Close.
  if (finished_ || !ad_.rewarded || watched_) return false;
  Finish(OverlayAd::Outcome::Skipped);
  return true;
}

void AdOverlay::Finish(OverlayAd::Outcome outcome) {
  finished_ = true;
  log::Info("ads: network {} {} {}", ad_.network, ad_.kind,
            outcome == OverlayAd::Outcome::Skipped ? "skipped" : "closed");
  GameObject::Destroy(gameObject);
  // Taken out of ad_ so that the callback runs from a local and does not depend on this component
  // while it runs. The owner is tested again, since the callback may use it.
  auto done = std::move(ad_.onClose);
  if (done && !ad_.owner.expired()) done(outcome);
}

}  // namespace eng::ads

/*
 * Turns button operations into platform calls: a screenshot for sharing, a mailto link for mail,
 * and the ad manager's links for rating and more games. OpenGameLink is shared with other
 * components and filters out empty links first. The rate and more-games buttons do nothing when
 * there is no ad manager.
 */
#include "game/ads/ShareManager.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Bindings.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdManager.h"

namespace game {

bool OpenGameLink(const std::string& url, const char* what) {
  if (url.empty()) {
    eng::log::Warn("{}: no link set", what);
    return false;
  }
  return eng::Platform::OpenURL(url);
}

std::string ShareManager::Escape(const std::string& text, const std::string& keep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works byte by byte; unsigned char keeps bytes above 127 valid for isalnum and for the table
  // index. A space (0x20) gives "%20", and a two-byte UTF-8 letter such as C3 A9 gives "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(char(c)) != std::string::npos) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ShareManager::MailLink(const std::string& address, const std::string& subject, const std::string& body) {
  // An "&" inside the subject becomes "%26", so it cannot start a new field of the link. The
  // address keeps "@" and "+" readable.
  return "mailto:" + Escape(address, "@+") + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

std::string ShareManager::SharePicturePath() {
  return (std::filesystem::path(eng::Platform::TemporaryCachePath()) / "sharedimg.png").string();
}

void ShareManager::Awake() {
  eng::bindings::Bind("ShareManager.ShareApp", [this] { ShareApp(); }, this);
  eng::bindings::Bind("ShareManager.SendMail", [this] { SendMail(); }, this);
  eng::bindings::Bind("ShareManager.OpenRateURL", [this] { OpenRateURL(); }, this);
  eng::bindings::Bind("ShareManager.MoreGames", [this] { MoreGames(); }, this);
}

void ShareManager::ShareApp() { StartCoroutine(WriteSharePicture()); }

eng::Routine ShareManager::WriteSharePicture() {
  // Waits until the frame is fully drawn, so that the capture holds the finished picture.
  co_await eng::WaitForEndOfFrame();
  std::string path = SharePicturePath(), error;
  if (!eng::Platform::CaptureScreenshot(path, error)) {
    eng::log::Warn("Share picture not written to {}: {}", path, error);
    // A failed capture leaves before the counter, so sharesWritten counts only pictures that were
    // written.
    co_return;
  }
  ++sharesWritten;
  eng::log::Info("Share Message: {}", shareText);
}

void ShareManager::SendMail() {
  eng::Platform::OpenURL(MailLink(EmailAddress, EmailSubject, EmailBody));
}

void ShareManager::OpenRateURL() {
  if (AdManager* m = AdManager::Instance()) OpenGameLink(m->RateLink, "ShareManager.OpenRateURL");
}

void ShareManager::MoreGames() {
  if (AdManager* m = AdManager::Instance()) OpenGameLink(m->MoreLink, "ShareManager.MoreGames");
}

}  // namespace game

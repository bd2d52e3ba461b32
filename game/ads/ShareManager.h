#pragma once
// ShareManager: the share, mail, rate and more-games buttons. Sharing writes
// the frame just drawn to "sharedimg.png" in the game's cache folder
// (replacing an earlier one) and logs the share text; the mail button opens
// the mail program with the address, subject and body escaped into a mailto
// link; rate and more-games open the manager's store links. Links go through
// the platform's opener, which takes only http, https and mailto.
// Bound as "ShareManager.ShareApp", ".SendMail", ".OpenRateURL", ".MoreGames".
#include <string>

#include "engine/core/Component.h"

namespace game {

class ShareManager : public eng::Component {
 public:
  std::string shareText = "If you like our game than kindly support us by sharing this game with friends.";
  std::string EmailAddress, EmailSubject, EmailBody;  // scene-set

  void Awake() override;
  void ShareApp();
  void SendMail();
  void OpenRateURL();
  void MoreGames();

  // "mailto:" + address + "?subject=" + subject + "&body=" + body, each part escaped.
  static std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);
  // Percent-escapes everything but letters, digits and -._~ (and `keep`).
  static std::string Escape(const std::string& text, const std::string& keep = "");
  // Where the share picture goes.
  static std::string SharePicturePath();
  int sharesWritten = 0;

 private:
  eng::Routine WriteSharePicture();
};

// Opens a link the scene gave the game; an empty one logs and opens nothing.
bool OpenGameLink(const std::string& url, const char* what);

}  // namespace game

/*
 * Opens one of two links through OpenGameLink. Start copies the scene's links, so later changes to
 * the source fields are not picked up, and a press before Start finds an empty link.
 */
#include "game/ads/OpenURL.h"

#include "engine/core/Bindings.h"
#include "game/ads/ShareManager.h"

namespace game {

void OpenURL::Awake() {
  eng::bindings::Bind("OpenURL.UrlGame1", [this] { UrlGame1(); }, this);
  eng::bindings::Bind("OpenURL.UrlGame2", [this] { UrlGame2(); }, this);
}

void OpenURL::Start() {
  Game1Link = RateLinkGame1Android;
  Game2Link = RateLinkGame2Android;
}

void OpenURL::UrlGame1() { OpenGameLink(Game1Link, "OpenURL.UrlGame1"); }
void OpenURL::UrlGame2() { OpenGameLink(Game2Link, "OpenURL.UrlGame2"); }

}  // namespace game

#pragma once
// OpenURL: two cross-promotion buttons opening the store pages of two other
// games of ours. Bound as "OpenURL.UrlGame1" and "OpenURL.UrlGame2".
#include <string>

#include "engine/core/Component.h"

namespace game {

class OpenURL : public eng::Component {
 public:
  std::string RateLinkGame1Android, RateLinkGame2Android;  // scene-set
  std::string Game1Link, Game2Link;                         // copies made at start

  void Awake() override;
  void Start() override;
  void UrlGame1();
  void UrlGame2();
};

}  // namespace game

#pragma once
// OnRewardedComplete: a pending free-coins reward. GiveReward (bound as
// "OnRewardedComplete.GiveReward") pays 100 coins when "FreeCash" is 1, tells
// the player in the default popup (without its shop button; the menu's coin
// texts follow the record by themselves), clears "FreeCash" and adds the coins
// to "TotalEarning". One live copy: a second destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

class OnRewardedComplete : public eng::Component {
 public:
  static inline eng::Ref<OnRewardedComplete> instance;
  // The popup text, raised when the reward is paid.
  static inline eng::Notification<const std::string&> Rewarded;

  void Awake() override;
  void GiveReward();
};

}  // namespace game

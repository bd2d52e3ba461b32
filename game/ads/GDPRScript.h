#pragma once
// GDPRScript: the consent panel of the first start. Accept or decline is
// stored ("AdmobGdpr" 1 or 0, "GDPRPenal" 1 either way, "Welcomegift" 0 on
// accept), flushed at once, and passed on to the ads; from then on the panel
// is skipped and the loading panel shows straight away.
// Operations: "GDPRScript.AcceptGdprButton", "GDPRScript.RejectGdprButton",
// "GDPRScript.Continue", "GDPRScript.PrivacyPolicyLink".
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class GDPRScript : public eng::Component {
 public:
  eng::GameObject* PrivacyPanel = nullptr;  // scene-set
  eng::GameObject* LoadingPanel = nullptr;  // scene-set
  eng::GameObject* LiveStadium = nullptr;   // scene-set
  bool eraseStore = false;                  // scene-set: wipe every saved value at start (testing builds)

  void Awake() override;
  void AcceptGdprButton();
  void RejectGdprButton();
  void Continue();
  void PrivacyPolicyLink();
  const char* StateName() const override { return "GDPRScript"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game

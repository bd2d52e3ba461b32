#pragma once
// The ad pieces scenes place: the persistent ad manager with the publisher's
// identifiers, sequences, release date and links (the first scene builds it),
// and the share and cross-promotion buttons' holders.
namespace eng {
class GameObject;
}

namespace game {

class AdManager;

// The "AdManager" object, marked to survive scene loads. A second call while
// one lives builds a copy that removes itself, as a reloaded first scene does.
AdManager* BuildAdManager();

}  // namespace game

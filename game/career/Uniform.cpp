/*
 * Plugs the kit data in GameValues into the shared ShopItem logic and keeps the preview figure in
 * step with it. Owned and Selected hand the base class direct access to that data, so every kit
 * item works on the same lock list and selection.
 */
#include "game/career/Uniform.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "game/career/ClothChange.h"
#include "game/state/GameValues.h"

namespace game {

std::span<int> Uniform::Owned() const { return GameValues::ClothLockStatus; }
int& Uniform::Selected() const { return GameValues::PlayerUniform; }

void Uniform::BindOperations() {
  BindCommon("Uniform");
  // Index becomes part of the names, so it must be set before binding; kit 3 answers to
  // "Uniform3.BuyUniform".
  const std::string name = "Uniform" + std::to_string(Index);
  eng::bindings::Bind(name + ".BuyUniform", [this] { BuyUniform(); }, this);
  eng::bindings::Bind(name + ".SelectUniform", [this] { SelectUniform(); }, this);
  eng::bindings::Bind(name + ".PreviewUniform", [this] { PreviewUniform(); }, this);
}

void Uniform::UpdateStatus() {
  ShopItem::UpdateStatus();
  // Any refresh ends a preview: the figure wears the selected kit again.
  if (preview) preview->ChangeCloth(GameValues::PlayerUniform);
}

bool Uniform::BuyUniform() {
  if (!Buy()) return false;
  // Dressed after Buy returns, because a refresh on the way would put the selected kit back on.
  if (preview) preview->ChangeCloth(Index);
  return true;
}

bool Uniform::SelectUniform() {
  if (!Choose()) return false;
  if (preview) preview->ChangeCloth(Index);
  return true;
}

void Uniform::PreviewUniform() {
  if (preview) preview->ChangeCloth(Index);
}

void Uniform::ResetButtons() {
  for (Uniform* u : eng::FindObjectsOfType<Uniform>(true)) u->UpdateStatus();
}

}  // namespace game

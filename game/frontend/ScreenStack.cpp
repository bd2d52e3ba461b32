/*
 * Keeps a stack of screens in which the last entry is the one shown. SetRoot, Show and Back first
 * drop references to destroyed screens, so their loops can call SetActive without null checks.
 * Update turns the back keys into BackKey, which falls through to onBackAtRoot when Back refuses.
 */
#include "game/frontend/ScreenStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void ScreenStack::SetRoot(eng::GameObject* root) {
  DropDestroyed();
  // Old screens are hidden before the root is shown, so a root that was already in the stack still
  // ends up visible.
  for (auto& s : stack_) s->SetActive(false);
  stack_.clear();
  if (!root) return;
  stack_.emplace_back(root);
  root->SetActive(true);
}

void ScreenStack::Show(eng::GameObject* screen) {
  if (!screen) return;
  DropDestroyed();
  auto at = std::find_if(stack_.begin(), stack_.end(), [&](const auto& s) { return s.get() == screen; });
  if (at != stack_.end()) {  // already open: close everything above it
    // With A, B, C stacked, Show(A) hides B and C and leaves only A.
    for (auto it = at + 1; it != stack_.end(); ++it) (*it)->SetActive(false);
    stack_.erase(at + 1, stack_.end());
  } else {
    if (!stack_.empty()) stack_.back()->SetActive(false);
    stack_.emplace_back(screen);
  }
  screen->SetActive(true);
}

bool ScreenStack::Back() {
  DropDestroyed();
  // Destroyed screens are already gone, so the count covers live ones and the last of them is
  // never popped.
  if (stack_.size() < 2) return false;
  stack_.back()->SetActive(false);
  stack_.pop_back();
  stack_.back()->SetActive(true);
  return true;
}

void ScreenStack::BackKey() {
  if (!Back() && onBackAtRoot) onBackAtRoot();
}

eng::GameObject* ScreenStack::Top() const {
  // A const method cannot prune the stack, so it steps over destroyed entries instead.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if (eng::GameObject* go = it->get()) return go;
  return nullptr;
}

void ScreenStack::Update() {
  if (eng::Input::GetKeyDown("Escape") || eng::Input::GetKeyDown("AC Back")) BackKey();
}

void ScreenStack::DropDestroyed() {
  std::erase_if(stack_, [](const auto& s) { return !s; });
}

}  // namespace game

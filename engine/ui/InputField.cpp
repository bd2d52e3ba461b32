/*
 * Keeps one line of UTF-8 text and the label, hint and caret that show it. Type builds a whole new
 * string from the frame's input and hands it to SetText, which stores it, redraws and then tells
 * listeners. Focus is held by UiSystem: the field asks for it or gives it up there, and isFocused
 * compares itself with what UiSystem holds.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

namespace {

// UTF-8 bytes after the first of a character are 0x80 to 0xBF, so counting the other bytes counts
// characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CountChars(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

// The first `limit` characters of `s` (whole UTF-8 sequences only).
std::string CutToChars(const std::string& s, size_t limit) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      // Cuts only where the next character starts: with limit 1, the bytes C3 A9 62 are cut at i =
      // 2, keeping both bytes of the first character.
      if (n == limit) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

}  // namespace

InputField* InputField::Create(Transform* parent, const std::string& name,
                               const std::string& placeholderText) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->sizeDelta = {600, 80};
  go->AddComponent<Image>()->color = Color(1, 1, 1, 0.95f);
  Text* text = Text::Create(&go->transform, "Text", "", 40, Color(0.1f, 0.1f, 0.1f, 1));
  text->rectTransform()->StretchToParent(20, 5, 20, 5);
  text->alignment = TextAnchor::MiddleLeft;
  text->wrap = false;
  Text* hint = Text::Create(&go->transform, "Placeholder", placeholderText, 40, Color(0.45f, 0.45f, 0.45f, 1));
  hint->rectTransform()->StretchToParent(20, 5, 20, 5);
  hint->alignment = TextAnchor::MiddleLeft;
  hint->wrap = false;
  Image* caret = Image::Create(&text->gameObject->transform, "Caret", Color(0.1f, 0.1f, 0.1f, 1), {4, 48});
  caret->raycastTarget = false;
  caret->rectTransform()->anchorMin = caret->rectTransform()->anchorMax = {0, 0.5f};
  caret->SetEnabled(false);
  auto* f = go->AddComponent<InputField>();
  f->textComponent = text;
  f->placeholder = hint;
  f->caret = caret;
  return f;
}

void InputField::SetText(const std::string& s) {
  std::string v = characterLimit > 0 ? CutToChars(s, size_t(characterLimit)) : s;
  // Setting the same text again stops here, which also ends the loop when a listener writes back
  // the value it was given.
  if (v == text_) return;
  text_ = std::move(v);
  RefreshVisuals();
  onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
  auto* ui = Engine::Get().FindModule<UiSystem>();
  return ui && ui->focusedField() == this;
}

void InputField::ActivateInputField() {
  if (IsInteractable()) UiSystem::Get().Focus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) UiSystem::Get().Focus(nullptr);
}

void InputField::EndEdit() {
  RefreshVisuals();
  onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& typed, bool backspace, bool submit) {
  std::string s = text_;
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) s += c;  // no control characters
  // Cutting comes before the backspace: at limit 3 with "abc", typing "d" and backspace together
  // leaves "ab".
  if (characterLimit > 0 && CountChars(s) > size_t(characterLimit)) s = CutToChars(s, size_t(characterLimit));
  if (backspace && !s.empty()) {
    size_t i = s.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
    s.erase(i);
  }
  SetText(s);
  if (submit) DeactivateInputField();
}

void InputField::RefreshVisuals() {
  Text* t = textComponent.get();
  if (t && t->text != text_) t->text = text_;
  if (Text* p = placeholder.get(); p && p->enabled() != text_.empty()) p->SetEnabled(text_.empty());
  if (Image* c = caret.get()) {
    bool focused = isFocused();
    bool show = focused && std::fmod(Time::unscaledTime, 1.0) < 0.5;
    if (show && t) {
      float width = text_.empty() ? 0 : t->preferredSize().x;
      // The remainder by three is the column: 0, 1 and 2 become 0, 0.5 and 1.
      float alignX = float(int(t->alignment) % 3) * 0.5f;
      auto* rt = c->rectTransform();
      rt->anchorMin = rt->anchorMax = {alignX, 0.5f};
      // Measured from the anchor on the aligned side: text 200 wide puts the caret at 203 when
      // left-aligned, 103 when centred and 3 when right-aligned.
      rt->anchoredPosition = {width * (1 - alignX) + 3, 0};
    }
    if (c->enabled() != show) c->SetEnabled(show);
  }
}

void InputField::OnDisable() {
  if (Engine::Exists() && isFocused()) Engine::Get().GetModule<UiSystem>().Focus(nullptr);
}

}  // namespace eng::ui

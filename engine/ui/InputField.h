#pragma once
// A one-line text entry (player names, team names). A click focuses it; while
// focused it takes the text typed this frame (Input::inputString), Backspace
// removes the last character and Return ends the edit, as does a press
// anywhere else. onValueChanged hears every change, onEndEdit the final text.
// The placeholder shows while the field is empty; a caret blinks while focused.
// With a window, focusing starts SDL's text input (so typed characters arrive
// as text events) and ending the edit stops it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Text;
class Image;

class InputField : public Selectable {
 public:
  int characterLimit = 0;  // characters (not bytes); 0 for no limit
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Ref<Image> caret;

  // A new field object `name` under `parent`: a 600x80 box with a "Text", a
  // greyed "Placeholder" showing `placeholderText`, and a "Caret".
  static InputField* Create(Transform* parent, const std::string& name,
                            const std::string& placeholderText = "");

  const std::string& text() const { return text_; }
  // Sets the text (cut to the character limit), telling onValueChanged when it changes.
  void SetText(const std::string& s);
  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  // UiSystem side.
  void BeginEdit() {}
  void EndEdit();
  void Type(const std::string& typed, bool backspace, bool submit);

  void OnClick(const PointerEvent& e) override { ActivateInputField(); }
  void RefreshVisuals() override;
  void OnDisable() override;

 private:
  std::string text_;
};

}  // namespace eng::ui

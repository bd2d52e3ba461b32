/*
 * Builds a label if none was set in the scene, then rewrites its text from kLines on each update,
 * so text put there by other code does not last.
 */
#include "game/loading/HelpText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

const char* const HelpText::kLines[4] = {"Move mouse to move look-at point", "Use up and down arrows to change height",
                                         "Left-drag to orbit camera", "Right-drag to zoom camera"};

void HelpText::Start() {
  // A label from the scene keeps its own position and alignment.
  if (label) return;
  label = eng::ui::Text::Create(transform, "HelpLines", "", 28);
  eng::ui::RectTransform::Of(label->gameObject)->SetRect({0, 1}, {20, -20}, {700, 160});
  eng::ui::RectTransform::Of(label->gameObject)->pivot = {0, 1};
  label->alignment = eng::ui::TextAnchor::UpperLeft;
}

void HelpText::Update() {
  if (!label) return;
  std::string s;
  // The break goes before each line except the first, so the text neither starts nor ends with an
  // empty line.
  for (const char* line : kLines) s += std::string(s.empty() ? "" : "\n") + line;
  label->text = s;
}

}  // namespace game

/*
 * Resolves a shader name to a ShaderKind, from which lit(), transparent() and queue() follow, and
 * stores a material's values by property name. "_Color", "_TintColor" and "_MainTex" are routed to
 * the public fields, so setting them by name or directly is the same; other names go to one map
 * per type. Reading a name that was not set gives a default and adds no entry.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/core/Log.h"

namespace eng {

Material::Material(const std::string& shader) { SetShader(shader); }

std::shared_ptr<Material> Material::Create(const std::string& shader, Color color, std::shared_ptr<Texture> texture) {
  auto m = std::make_shared<Material>(shader);
  m->color = color;
  m->mainTexture = std::move(texture);
  return m;
}

void Material::SetShader(const std::string& shader) {
  static const std::pair<const char*, ShaderKind> kShaders[] = {
      {"Diffuse", ShaderKind::Diffuse},
      {"Transparent/Diffuse", ShaderKind::TransparentDiffuse},
      {"Unlit/Color", ShaderKind::UnlitColor},
      {"Unlit/Texture", ShaderKind::UnlitTexture},
      {"Unlit/Transparent", ShaderKind::UnlitTransparent},
  };
  // The name is kept as given even when it is unknown, so shader() can name something other than
  // what kind() draws.
  shader_ = shader;
  for (auto& [n, k] : kShaders)
    if (shader == n) {
      kind_ = k;
      return;
    }
  // One set serves all materials, so a bad name warns once however many materials ask for it.
  static std::set<std::string> reported;
  if (reported.insert(shader).second) log::Warn("material shader '{}' is unknown; drawing it as Diffuse", shader);
  kind_ = ShaderKind::Diffuse;
}

Color Material::finalColor() const {
  // Multiplied per channel without clamping: alpha 0.5 under a tint alpha of 0.5 gives 0.25.
  return {color.r * tintColor.r, color.g * tintColor.g, color.b * tintColor.b, color.a * tintColor.a};
}

void Material::SetColor(const std::string& property, Color c) {
  if (property == "_Color")
    color = c;
  else if (property == "_TintColor")
    tintColor = c;
  else
    colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
  if (property == "_Color") return color;
  if (property == "_TintColor") return tintColor;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::Black() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  // The three routed names count as present even while mainTexture is null.
  return property == "_Color" || property == "_TintColor" || property == "_MainTex" || colors_.count(property) ||
         textures_.count(property) || floats_.count(property);
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (property == "_MainTex")
    mainTexture = std::move(texture);
  else
    textures_[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetFloat(const std::string& property, float v) { floats_[property] = v; }

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace eng

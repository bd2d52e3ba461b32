#pragma once
// How a surface is drawn: a shader by name, a colour, a main texture with
// offset and scale, and the draw queue. Shaders:
//   "Diffuse"              lit by the sun and ambient light, opaque: texture x colour
//   "Transparent/Diffuse"  the same, alpha blended, sorted back to front, no depth write
//   "Unlit/Color"          colour only, opaque
//   "Unlit/Texture"        texture x colour, opaque
//   "Unlit/Transparent"    texture x colour, alpha blended
// Vertex colours multiply in every shader. Renderers share materials through
// shared_ptr; materials that differ only in colour or texture offset/scale
// still batch together (those travel per instance).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

enum class ShaderKind { Diffuse, TransparentDiffuse, UnlitColor, UnlitTexture, UnlitTransparent };

class Material {
 public:
  explicit Material(const std::string& shader = "Diffuse");
  static std::shared_ptr<Material> Create(const std::string& shader = "Diffuse", Color color = Color::White(),
                                          std::shared_ptr<Texture> texture = nullptr);
  // A copy to change on its own (a per-object colour).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  std::string name;
  Color color = Color::White();          // "_Color"
  Color tintColor = Color::White();      // "_TintColor", multiplies color (alpha fades)
  std::shared_ptr<Texture> mainTexture;  // "_MainTex"; none draws plain colour
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  // Draw order: below 2500 draws with the opaque pass, from 2500 on back to
  // front after it. -1 takes the shader's own (2000 opaque, 3000 transparent).
  int renderQueue = -1;
  bool doubleSided = false;  // draw back faces too (flags, nets)
  float alphaCutoff = 0;     // pixels whose alpha is below this are not drawn

  const std::string& shader() const { return shader_; }
  // Unknown names log once and draw as "Diffuse".
  void SetShader(const std::string& shader);
  ShaderKind kind() const { return kind_; }
  bool lit() const { return kind_ == ShaderKind::Diffuse || kind_ == ShaderKind::TransparentDiffuse; }
  bool transparent() const {
    return kind_ == ShaderKind::TransparentDiffuse || kind_ == ShaderKind::UnlitTransparent;
  }
  bool usesTexture() const { return kind_ != ShaderKind::UnlitColor; }
  int queue() const { return renderQueue >= 0 ? renderQueue : transparent() ? 3000 : 2000; }
  // color x tintColor: what the pixels are multiplied by.
  Color finalColor() const;

  // Named properties: "_Color", "_TintColor" and "_MainTex" drive drawing;
  // other names are kept and read back but draw nothing.
  void SetColor(const std::string& property, Color c);
  Color GetColor(const std::string& property) const;
  bool HasProperty(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  void SetFloat(const std::string& property, float v);
  float GetFloat(const std::string& property) const;

 private:
  std::string shader_;
  ShaderKind kind_ = ShaderKind::Diffuse;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, float> floats_;
};

}  // namespace eng

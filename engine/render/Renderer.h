#pragma once
// The 3D pass: draws every enabled camera, lowest depth first, into the
// current target (the window, or the off-screen frame of a capture). Its
// Render hook runs in the Scene row of the module table, after the
// GraphicsDevice (Window row) has chosen the target and before the UI
// (UiDrawing row) submits its quads; the OverlayPass (Overlay row) then draws those over the scene and presents the frame.
//
// Per camera: clear (solid colour, depth or nothing), opaque meshes sorted by
// shader, texture and mesh and drawn as instanced batches (skinned figures
// too: their bone matrices go to a float texture once per frame), the sky
// gradient where nothing covers it, all blob shadows in one call, then
// transparent meshes back to front, trails and particles.
//
// Drawable components register themselves here in OnEnable and leave in
// OnDisable, so a frame never walks the whole object list.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class Light;
class MeshRenderer;
class BlobShadow;
class TrailRenderer;
class ParticleSystem;
class Texture;
class Mesh;
namespace gl {
struct Instance;
struct SimpleVertex;
}  // namespace gl

class Renderer : public Module {
 public:
  Renderer();
  ~Renderer() override;
  ModuleSlot Slot() const override { return ModuleSlot::Scene; }
  void Render() override;
  // Every scene starts from the default ambient light, sky and fog.
  void SceneWillBuild() override;

  struct Stats {
    int drawCalls = 0;
    long long triangles = 0;
  };
  // The last drawn frame (the overlay's draws included).
  const Stats& stats() const { return last_; }
  // The frame being drawn; the overlay pass adds its draws here.
  Stats& current() { return current_; }
  void FinishStats() { last_ = current_; }

  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(MeshRenderer* r);
  void Remove(MeshRenderer* r);
  void Add(BlobShadow* s);
  void Remove(BlobShadow* s);
  void Add(TrailRenderer* t);
  void Remove(TrailRenderer* t);
  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  size_t meshRendererCount() const { return meshRenderers_.size(); }

  // A 1x1 white texture bound where a material has none (0 without a context).
  unsigned WhiteTexture();

 private:
  struct Gpu;
  struct Item;
  struct Batch;
  struct CameraPass;
  void CollectItems();
  void PosedBounds(const Mesh& mesh, const Mat4& model, Vec3& centre, float& radius) const;
  bool EnsureGpu();
  // One camera's frame, step by step in drawing order.
  void DrawCamera(Camera& cam);
  bool SetViewport(const Camera& cam);
  void ClearTarget(const Camera& cam);
  void CollectVisible(const CameraPass& pass);
  void SortVisible();
  void BuildBatches();
  void AppendBatches(const std::vector<Item*>& list);
  void BeginMeshPass();
  void UseMeshProgram(CameraPass& pass, int program);
  void DrawBatch(CameraPass& pass, const Batch& b);
  void DrawSky(const CameraPass& pass);
  void DrawBlobShadows(const CameraPass& pass);
  void DrawTrails(const CameraPass& pass);
  void BuildRibbon(const CameraPass& pass, const TrailRenderer& t);
  void DrawParticles(const CameraPass& pass);
  void EndCamera();

  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<BlobShadow*> shadows_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::unique_ptr<Gpu> gpu_;
  std::vector<Item> items_;
  std::vector<Mat4> boneData_, bones_;
  // Per-camera working lists, cleared and refilled for every camera so their
  // storage is reused from frame to frame.
  std::vector<Item*> opaque_, transparent_;
  std::vector<Batch> batches_;
  size_t opaqueBatches_ = 0;  // batches_[0, opaqueBatches_) are opaque, the rest transparent
  std::vector<gl::Instance> instances_;
  std::vector<Vec4> blobs_;
  std::vector<float> pointData_;  // blob shadow and particle instances
  std::vector<gl::SimpleVertex> ribbon_;
  Stats current_, last_;
};

}  // namespace eng

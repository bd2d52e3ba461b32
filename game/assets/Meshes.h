#pragma once
// The game's procedural meshes: primitives, the goal, the corner flag, the
// ball, the player figure on the humanoid rig, advertising boards, stands and
// spectators. Scene builders call these once per scene and hand the result to
// the renderer. Units are metres; every mesh faces +z where it has a front,
// stands on y = 0 where it stands, and winds its triangles so that
// cross(b - a, c - a) points out of the surface.
#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace game {

// Centred on the origin.
eng::MeshData MakeBox(const eng::Vec3& size);
// uv: u round the equator (0..1 over 360 degrees), v from the top pole (0) to the bottom (1).
eng::MeshData MakeSphere(float radius, int segments = 24);
// `height` is the total height including both caps, along y.
eng::MeshData MakeCapsule(float radius, float height, int segments = 16);
eng::MeshData MakeCylinder(float radius, float height, int segments = 16);
// A grid in x/z facing +y, centred; uv from 0 to uvRepeat across each side.
eng::MeshData MakePlane(float width, float depth, float uvRepeat = 1);
eng::MeshData MakePlane(float width, float depth, eng::Vec2 uvRepeat, int cells);
// The pitch's painted lines: flat rectangles in x/z facing +y, centred on the
// pitch with its length along x, covering only the grass near paint (squares
// of `cell` metres with paint within `margin`). Their uvs are those of a plane
// of the whole pitch, so the "Textures/pitch_lines" picture lands metre for metre.
eng::MeshData MakePitchLines(float cell = 0.5f, float margin = 0.75f);

// The point on the unit sphere that a sphere or ball uv maps to (the ball
// textures are painted through this, so they wrap the ball exactly).
eng::Vec3 SphereUvDirection(eng::Vec2 uv);

// A goal on its goal line: the posts stand at x = ±(width / 2 + post radius)
// on z = 0 (inner edges `width` apart), the crossbar's underside at `height`,
// the mouth faces +z and the net runs back to z = -depth. Sub-mesh 0 is the
// white frame; sub-mesh 1 the net (two-sided panels, uv in metres: one
// "Textures/net" tile per metre), for a "Transparent/Diffuse" material.
constexpr float kGoalPostRadius = 0.06f;
eng::MeshData MakeGoal(float width = 7.32f, float height = 2.44f, float depth = 2.0f);

// A corner pole of `height` from y = 0; sub-mesh 1 is the flag cloth (two-sided, uv 0..1).
eng::MeshData MakeCornerFlag(float height = 1.5f);

// The match ball: a sphere whose uvs fit the "Balls/<n>" textures.
eng::MeshData MakeBall(float radius = 0.11f);

// A player on the humanoid rig (engine/animation/Rig.h) in its rest pose:
// about 1.8 m tall, facing +z, every vertex bound to one bone. Material slots:
enum FigureSlot : int {
  kFigureSkin = 0,    // "Textures/skin" (face on the head), tinted by skin tone
  kFigureHair = 1,    // plain colour
  kFigureKit = 2,     // the shirt: a "Kits/..." texture (front, back with number, sleeves)
  kFigureShorts = 3,  // plain colour
  kFigureSocks = 4,   // "Kits/socks_boots", tinted by the sock colour; the boots stay dark
  kFigureSlotCount = 5
};
// `detail` scales the round parts' segments: below 1 a lighter figure with the
// same slots and bones, for players seen small.
eng::MeshData MakeFigure(float detail = 1);

// An advertising board of w x h standing on y = 0, its face towards +z:
// sub-mesh 0 is the face (uv 0..1 across it, reading left to right), sub-mesh 1 the rest.
eng::MeshData MakeAdBoard(float width, float height);

// A tiered stand along x (centred), its front step at z = 0 facing +z, each
// tier `tierDepth` further back and `tierHeight` higher. Sub-mesh 0 is the
// concrete; sub-mesh 1 a strip of spectators on every tier for "Textures/crowd"
// (0.9 m tall, one texture width per 8 m, shifted per tier).
eng::MeshData MakeStand(float length, int tiers, float tierDepth = 0.8f, float tierHeight = 0.4f);

// A tiny spectator (about 1.3 m, standing on y = 0, facing +z) for instancing:
// sub-mesh 0 shirt, 1 skin, 2 trousers.
eng::MeshData MakeCrowdPerson();

}  // namespace game

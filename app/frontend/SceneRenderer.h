#pragma once
// Draws the 3D scene: every active mesh renderer as its primitive shape in its
// colour (instanced, one draw per shape), lit by the scene's directional light,
// with the shapes' shadows cast onto the ground under them, fogged toward the
// horizon, over an endless sea; then particles and lines. Cameras draw in depth order; insets (a
// camera whose rect is not the whole screen, such as the world window's preview) draw after the UI.

#include <array>
#include <string>
#include <vector>

#include "app/frontend/Gl.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace driftwood {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Needs a current GL context. False with `error` when a shader fails.
  bool Init(std::string& error);

  // Full-screen cameras (the sky colour when there is none). Pixels.
  void DrawWorld(engine::Scene& scene, int width, int height);
  // Inset cameras, over whatever was drawn.
  void DrawInsets(engine::Scene& scene, int width, int height);

 private:
  struct Instance {
    engine::Mat4 model;
    engine::Vec4 color;
    engine::Vec4 normal[3];  // the inverse transpose of the model's 3 x 3
  };
  struct Shape {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;  // triangles' corners into vbo
    GLsizei indices = 0;
  };
  static constexpr int kShapes = 6;
  // Mesh kShapes + s is shape s with fewer corners, for where it is small on screen.
  static constexpr int kMeshes = 2 * kShapes;
  using Lists = std::array<std::vector<Instance>, kMeshes>;

  void Collect(engine::Scene& scene);
  // Into ground_: a foam line around each piece of ground that reaches the sea.
  void AddFoam();
  // hole_: the sea hidden under the ground (x0, z0, x1, z1), empty when none.
  void FindSeaHole();
  void DrawCamera(const engine::Camera& camera, int x, int y, int w, int h, bool clearColour);
  // Each caster's ground height (under it, at most a little above its bottom)
  // into its instance, and those with ground under them into casters_.
  void FindCasters(const engine::Vec3& eye);
  // The mesh to draw a shape with, seen from `eye` through this camera.
  int MeshFor(int shape, const engine::Mat4& model, const engine::Vec3& eye) const;
  // Over the ground drawn with stencil 1, once per pixel.
  void DrawGroundShadows(const engine::Mat4& viewProj, const engine::Vec3& eye,
                         const engine::Vec3& lightDir, const engine::Vec3& lightColour);
  void DrawInstances(const Lists& lists);
  // Into near_ (wholly before the fog starts) and far_, each by its mesh.
  void SplitByFog(const Lists& lists, const engine::Vec3& eye);
  void DrawWater(const engine::Mat4& viewProj, const engine::Vec3& eye);
  void DrawParticlesAndLines(const engine::Mat4& viewProj, const engine::Vec3& eye,
                             const engine::Vec3& camRight, const engine::Vec3& camUp);

  GLuint lit_ = 0, litNear_ = 0, shadow_ = 0, water_ = 0, sprite_ = 0, line_ = 0;
  std::array<Shape, kMeshes> shapes_{};
  GLuint instanceBuffer_ = 0;
  Lists casters_;
  GLuint quadVao_ = 0, quadVbo_ = 0;  // water and particle corners
  GLuint particleBuffer_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  GLuint seaVao_ = 0, seaVbo_ = 0;
  std::vector<float> sea_;  // the sea sheet's corners, world x and z
  engine::Vec4 hole_{0.0f};
  float pixelsPerUnit_ = 1.0f;  // this camera's on-screen size of 1 m at 1 m away

  // This frame's scene, gathered once for all cameras.
  Lists opaque_;
  Lists ground_;
  Lists scratch_;
  Lists near_, far_;
  struct Transparent {
    int shape;
    Instance instance;
  };
  std::vector<Transparent> transparent_;
  struct ParticleVertex {
    engine::Vec4 positionSize;
    engine::Vec4 color;
  };
  std::vector<ParticleVertex> particles_;
  struct LineVertex {
    engine::Vec3 position;
    engine::Vec4 color;
  };
  std::vector<LineVertex> lines_;
  struct LineStrip {
    std::vector<engine::Vec3> points;
    float startWidth, endWidth;
    engine::Vec4 startColor, endColor;
  };
  std::vector<LineStrip> strips_;
  engine::Vec3 lightDirection_{0.0f, -1.0f, 0.0f};
  engine::Vec3 lightColour_{1.0f};
  bool hasLight_ = false;
};

}  // namespace driftwood

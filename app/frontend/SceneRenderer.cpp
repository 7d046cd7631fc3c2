#include "app/frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/frontend/Meshes.h"
#include "app/frontend/shaders/Fog.glsl.h"
#include "app/frontend/shaders/LineFragment.glsl.h"
#include "app/frontend/shaders/LineVertex.glsl.h"
#include "app/frontend/shaders/LitFragment.glsl.h"
#include "app/frontend/shaders/LitVertex.glsl.h"
#include "app/frontend/shaders/ParticleFragment.glsl.h"
#include "app/frontend/shaders/ParticleVertex.glsl.h"
#include "app/frontend/shaders/ShadowFragment.glsl.h"
#include "app/frontend/shaders/ShadowVertex.glsl.h"
#include "app/frontend/shaders/WaterFragment.glsl.h"
#include "app/frontend/shaders/WaterVertex.glsl.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace driftwood {

namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// The art direction's palette, linear enough for our flat look.
const Vec3 kSky{0.74f, 0.90f, 0.97f};
const Vec3 kSkyAmbient{0.48f, 0.54f, 0.62f};
const Vec3 kGroundAmbient{0.34f, 0.31f, 0.27f};
const Vec3 kWaterShallow{0.180f, 0.769f, 0.839f};  // #2EC4D6
const Vec3 kWaterDeep{0.106f, 0.553f, 0.710f};     // #1B8DB5
constexpr float kSeaLevel = -0.15f;
constexpr float kFogStart = 45.0f;
constexpr float kFogEnd = 190.0f;
const Vec4 kFoam{0.95f, 0.98f, 0.98f, 1.0f};
constexpr float kFoamWidth = 0.3f;  // metres past the shore, give or take the swell
// Just over the sea and over the flat sea-coloured ground some zones lay on it.
constexpr float kFoamLevel = kSeaLevel + 0.07f;

// Frames of up to this many pixels hand their parts to the renderer one by one.
constexpr int kHandOverPixels = 1 << 20;

// Where each Vec4 of an instance goes: the model matrix's columns, the colour,
// then the normal matrix's columns (worked out once per shape, not per corner).
constexpr GLuint kInstanceAttributes[] = {1, 2, 3, 4, 5, 7, 8, 9};

// Each primitive shape's half size at scale one: its box's corners bound it.
const Vec3 kHalf[] = {Vec3(0.5f),         Vec3(0.5f),         {0.5f, 1.0f, 0.5f},
                      {0.5f, 1.0f, 0.5f}, {5.0f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.0f}};

Vec3 Corner(int shape, const Mat4& model, int c) {
  const Vec3 local =
      kHalf[shape % std::size(kHalf)] * Vec3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1);
  return Vec3(model * Vec4(local, 1.0f));
}

// The world box around a shape.
std::pair<Vec3, Vec3> Bounds(int shape, const Mat4& model) {
  Vec3 lo = Corner(shape, model, 0), hi = lo;
  for (int c = 1; c < 8; ++c) {
    const Vec3 p = Corner(shape, model, c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

Vec4 ToVec4(const engine::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// Ground: planes, quads and wide flat slabs and discs (a beach's box, the sand's
// disc). It receives shadows but casts none, and is drawn after the rest.
bool IsGround(engine::PrimitiveType shape, const Mat4& model) {
  if (shape == engine::PrimitiveType::Plane || shape == engine::PrimitiveType::Quad) return true;
  if (shape != engine::PrimitiveType::Cube && shape != engine::PrimitiveType::Cylinder) {
    return false;
  }
  // The box's world extent along each axis (a cylinder is two high at scale one).
  const float height = shape == engine::PrimitiveType::Cylinder ? 2.0f : 1.0f;
  const Vec3 extent =
      glm::abs(Vec3(model[0])) + glm::abs(Vec3(model[1])) * height + glm::abs(Vec3(model[2]));
  const float width = std::min(extent.x, extent.z);
  return width >= 8.0f && extent.y * 4.0f <= width;
}

// The fragment shaders that call Fog() get it in front.
std::string Fogged(const char* fragment) {
  return std::string(shaders::kFog) + fragment;
}

GLint U(GLuint program, const char* name) {
  return glGetUniformLocation(program, name);
}

void SetFog(GLuint program) {
  glUniform3fv(U(program, "uFogColor"), 1, glm::value_ptr(kSky));
  glUniform2f(U(program, "uFog"), kFogStart, kFogEnd);
}

// The camera's view (our world is left-handed with +z ahead; GL looks down -z).
Mat4 ViewOf(const engine::Camera& camera) {
  const auto& t = camera.transform();
  const Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (GLuint p : {lit_, litNear_, shadow_, water_, sprite_, line_}) glDeleteProgram(p);
  for (auto& s : shapes_) {
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.vbo);
    glDeleteBuffers(1, &s.ibo);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteVertexArrays(1, &seaVao_);
  glDeleteBuffers(1, &seaVbo_);
  glDeleteVertexArrays(1, &lineVao_);
  glDeleteBuffers(1, &lineVbo_);
}

bool SceneRenderer::Init(std::string& error) {
  using namespace shaders;
  // Without fog for shapes wholly nearer than where it starts: most of the island.
  const std::string lit = "#define FOG\n" + Fogged(kLitFragment), litNear = Fogged(kLitFragment),
                    shadow = Fogged(kShadowFragment), water = Fogged(kWaterFragment),
                    particle = Fogged(kParticleFragment), line = Fogged(kLineFragment);
  if (!(lit_ = gl::Program(kLitVertex, lit.c_str(), error))) return false;
  if (!(litNear_ = gl::Program(kLitVertex, litNear.c_str(), error))) return false;
  if (!(shadow_ = gl::Program(kShadowVertex, shadow.c_str(), error))) return false;
  if (!(water_ = gl::Program(kWaterVertex, water.c_str(), error))) return false;
  if (!(sprite_ = gl::Program(kParticleVertex, particle.c_str(), error))) return false;
  if (!(line_ = gl::Program(kLineVertex, line.c_str(), error))) return false;

  glGenBuffers(1, &instanceBuffer_);
  for (int i = 0; i < kMeshes; ++i) {
    const PrimitiveMesh mesh =
        BuildPrimitive(static_cast<engine::PrimitiveType>(i % kShapes), i >= kShapes);
    // Position and the normal of the face it closes for every corner.
    std::vector<Vec3> data;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
      data.insert(data.end(), {mesh.positions[v], mesh.normals[v]});
    }
    Shape& s = shapes_[i];
    s.indices = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vec3)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(mesh.indices[0])),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec3), nullptr);
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec3),
                          reinterpret_cast<void*>(sizeof(Vec3)));
    for (GLuint a : kInstanceAttributes) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }

  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  gl::PointArray(quadVao_, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glGenBuffers(1, &particleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), nullptr);
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(sizeof(Vec4)));
  glVertexAttribDivisor(2, 1);

  gl::PointArray(seaVao_, seaVbo_);

  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(sizeof(Vec3)));
  glBindVertexArray(0);

  return true;
}

void SceneRenderer::Collect(engine::Scene& scene) {
  for (auto& list : opaque_) list.clear();
  for (auto& list : ground_) list.clear();
  transparent_.clear();
  particles_.clear();
  strips_.clear();
  hasLight_ = false;
  for (engine::GameObject* object : scene.objects()) {
    if (!object->activeInHierarchy() || object->destroying()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled() || component->destroying()) continue;
      engine::Component* c = component.get();
      if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c)) {
        const Vec4 colour = ToVec4(mesh->finalColor());
        if (colour.w <= 0.0f) continue;
        const Mat4 model = object->transform().localToWorldMatrix();
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        Instance instance{
            model, colour, {Vec4(normal[0], 0), Vec4(normal[1], 0), Vec4(normal[2], 0)}};
        const int shape = static_cast<int>(mesh->shape);
        if (colour.w < 0.999f) {
          transparent_.push_back({shape, instance});
        } else if (IsGround(mesh->shape, instance.model)) {
          ground_[shape].push_back(instance);
        } else {
          opaque_[shape].push_back(instance);
        }
      } else if (auto* light = dynamic_cast<engine::Light*>(c)) {
        if (hasLight_) continue;
        hasLight_ = true;
        lightDirection_ = glm::normalize(light->direction());
        lightColour_ = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
      } else if (auto* system = dynamic_cast<engine::ParticleSystem*>(c)) {
        for (const auto& p : system->particles()) {
          const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
          // Fade out over the last third of a particle's life.
          const float fade = std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
          Vec4 colour = ToVec4(p.color);
          colour.w *= fade;
          particles_.push_back({Vec4(p.position, p.size * (0.6f + 0.4f * fade)), colour});
        }
      } else if (auto* line = dynamic_cast<engine::LineRenderer*>(c)) {
        if (line->positionCount() < 2) continue;
        LineStrip strip{
            {}, line->startWidth, line->endWidth, ToVec4(line->startColor), ToVec4(line->endColor)};
        const Mat4 toWorld = object->transform().localToWorldMatrix();
        for (const Vec3& p : line->positions()) {
          strip.points.push_back(line->useWorldSpace ? p : Vec3(toWorld * Vec4(p, 1.0f)));
        }
        strips_.push_back(std::move(strip));
      }
    }
  }
  FindSeaHole();
  AddFoam();
}

void SceneRenderer::AddFoam() {
  // A foam line where the ground meets the sea: each shore piece's shape again,
  // flattened onto the water and a little wider, so the sea's pixels pay
  // nothing for it. It breathes with the swell.
  const float width = kFoamWidth * (1.0f + 0.35f * std::sin(engine::Time::time() * 1.4f));
  for (int s = 0; s < kShapes; ++s) {
    const size_t count = ground_[s].size();
    for (size_t k = 0; k < count; ++k) {
      const Instance& g = ground_[s][k];
      const auto [lo, hi] = Bounds(s, g.model);
      if (lo.y > kFoamLevel || hi.y <= kFoamLevel) continue;
      const Vec3 centre = (lo + hi) * 0.5f;
      const Vec3 extent = glm::max(hi - lo, Vec3(1e-3f));
      const Vec3 scale{(extent.x + 2.0f * width) / extent.x, 1e-3f,
                       (extent.z + 2.0f * width) / extent.z};
      const Mat4 model = glm::translate(Mat4(1.0f), {centre.x, kFoamLevel, centre.z}) *
                         glm::scale(Mat4(1.0f), scale) * glm::translate(Mat4(1.0f), -centre) *
                         g.model;
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      ground_[s].push_back(
          {model, kFoam, {Vec4(normal[0], 0), Vec4(normal[1], 0), Vec4(normal[2], 0)}});
    }
  }
}

void SceneRenderer::DrawWorld(engine::Scene& scene, int width, int height) {
  Collect(scene);
  std::vector<engine::Camera*> cameras;
  for (engine::Camera* c : scene.FindObjectsOfType<engine::Camera>()) {
    if (c->enabled() && c->fullScreen()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](auto* a, auto* b) { return a->depth < b->depth; });
  glViewport(0, 0, width, height);
  glClearColor(kSky.x, kSky.y, kSky.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], 0, 0, width, height, i > 0);
}

void SceneRenderer::DrawInsets(engine::Scene& scene, int width, int height) {
  std::vector<engine::Camera*> cameras;
  for (engine::Camera* c : scene.FindObjectsOfType<engine::Camera>()) {
    if (c->enabled() && !c->fullScreen()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](auto* a, auto* b) { return a->depth < b->depth; });
  for (engine::Camera* c : cameras) {
    const int x = static_cast<int>(std::lround(c->rect.x * width));
    const int y = static_cast<int>(std::lround(c->rect.y * height));
    const int w = static_cast<int>(std::lround(c->rect.z * width));
    const int h = static_cast<int>(std::lround(c->rect.w * height));
    if (w <= 0 || h <= 0) continue;
    DrawCamera(*c, x, y, w, h, true);
  }
  glViewport(0, 0, width, height);
}

void SceneRenderer::SplitByFog(const Lists& lists, const Vec3& eye) {
  for (auto& l : near_) l.clear();
  for (auto& l : far_) l.clear();
  for (int s = 0; s < kMeshes; ++s) {
    for (const Instance& i : lists[s]) {
      float farthest = 0.0f;
      for (int c = 0; c < 8; ++c) {
        farthest = std::max(farthest, glm::length(Corner(s, i.model, c) - eye));
      }
      (farthest <= kFogStart ? near_ : far_)[MeshFor(s, i.model, eye)].push_back(i);
    }
  }
}

int SceneRenderer::MeshFor(int shape, const Mat4& model, const Vec3& eye) const {
  using engine::PrimitiveType;
  const auto type = static_cast<PrimitiveType>(shape);
  if (shape >= kShapes || (type != PrimitiveType::Sphere && type != PrimitiveType::Capsule &&
                           type != PrimitiveType::Cylinder)) {
    return shape;
  }
  // Below this radius on screen the coarse mesh's ten-sided outline strays
  // under half a pixel from the circle (a polygon of n sides strays
  // r (1 - cos(pi / n)) from it).
  constexpr float kCoarseBelowPixels = 10.0f;
  const Vec3 half = kHalf[shape];
  const float radius =
      std::max({glm::length(Vec3(model[0])) * half.x, glm::length(Vec3(model[1])) * half.y,
                glm::length(Vec3(model[2])) * half.z});
  const float distance = glm::length(Vec3(model[3]) - eye);
  return radius * pixelsPerUnit_ < kCoarseBelowPixels * distance ? shape + kShapes : shape;
}

void SceneRenderer::DrawInstances(const Lists& lists) {
  size_t total = 0;
  for (const auto& l : lists) total += l.size();
  if (total == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Instance)), nullptr,
               GL_STREAM_DRAW);
  size_t base = 0;
  for (int s = 0; s < kMeshes; ++s) {
    const auto& list = lists[s];
    if (list.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(base * sizeof(Instance)),
                    static_cast<GLsizeiptr>(list.size() * sizeof(Instance)), list.data());
    glBindVertexArray(shapes_[s].vao);
    for (size_t a = 0; a < std::size(kInstanceAttributes); ++a) {
      const size_t offset = base * sizeof(Instance) + a * sizeof(Vec4);
      glVertexAttribPointer(kInstanceAttributes[a], 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, shapes_[s].indices, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(list.size()));
    ++gl::stats().drawCalls;
    base += list.size();
  }
  glBindVertexArray(0);
}

void SceneRenderer::DrawCamera(const engine::Camera& camera, int x, int y, int w, int h,
                               bool clearColour) {
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
  const float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
  const Mat4 projection = glm::perspective(fov, aspect, nearPlane, farPlane);
  const Mat4 viewProj = projection * ViewOf(camera);
  const Vec3 eye = camera.transform().position();
  pixelsPerUnit_ = 0.5f * static_cast<float>(h) / std::tan(fov * 0.5f);
  const engine::Quat rotation = camera.transform().rotation();

  const Vec3 lightDir = hasLight_ ? lightDirection_ : glm::normalize(Vec3(0.3f, -1.0f, 0.4f));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glClearColor(kSky.x, kSky.y, kSky.z, 1.0f);
  glClearStencil(0);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (clearColour ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);

  // Opaque shapes, back faces culled (our left-handed world flips the winding).
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  const Vec3 lightColour = hasLight_ ? lightColour_ : Vec3(0.6f);
  for (GLuint program : {litNear_, lit_}) {
    glUseProgram(program);
    glUniformMatrix4fv(U(program, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(U(program, "uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(U(program, "uLightDir"), 1, glm::value_ptr(lightDir));
    glUniform3fv(U(program, "uLightColor"), 1, glm::value_ptr(lightColour));
    glUniform3fv(U(program, "uSkyAmbient"), 1, glm::value_ptr(kSkyAmbient));
    glUniform3fv(U(program, "uGroundAmbient"), 1, glm::value_ptr(kGroundAmbient));
    SetFog(program);
  }
  // Each part (the shapes, the ground, its shadows) is handed over as soon as
  // it is issued: the software renderer's threads fill its pixels while this
  // thread shades and bins the next part's corners, where on its own it starts
  // only when the frame is flushed. Each hand-over costs the threads a pass
  // over the frame's tiles, which outweighs the overlap past about a phone
  // screen's pixels (540 x 960: 18.8 -> 14.4 ms; 1080 x 1920: 44 -> 49 ms).
  const bool handOver = w * h <= kHandOverPixels;
  // The ground last: what stands on it has already hidden its pixels, which the
  // depth test then skips. Its visible pixels are marked for the shadows.
  for (const auto* lists : {&opaque_, &ground_}) {
    if (lists == &ground_) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    SplitByFog(*lists, eye);
    glUseProgram(litNear_);
    DrawInstances(near_);
    glUseProgram(lit_);
    DrawInstances(far_);
    if (handOver) glFlush();
  }
  glDisable(GL_CULL_FACE);
  if (hasLight_) DrawGroundShadows(viewProj, eye, lightDir, lightColour);
  glDisable(GL_STENCIL_TEST);
  if (handOver) glFlush();

  DrawWater(viewProj, eye);

  // See-through shapes from the back to the front.
  if (!transparent_.empty()) {
    std::sort(transparent_.begin(), transparent_.end(), [&](const auto& a, const auto& b) {
      return glm::length(Vec3(a.instance.model[3]) - eye) >
             glm::length(Vec3(b.instance.model[3]) - eye);
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(lit_);
    // A run of the same shape is one instanced draw: its instances are drawn in
    // their order, so the back-to-front order holds.
    for (size_t i = 0; i < transparent_.size();) {
      for (auto& l : scratch_) l.clear();
      const int shape = transparent_[i].shape;
      for (; i < transparent_.size() && transparent_[i].shape == shape; ++i) {
        scratch_[shape].push_back(transparent_[i].instance);
      }
      DrawInstances(scratch_);
    }
    glDepthMask(GL_TRUE);
  }

  DrawParticlesAndLines(viewProj, eye, rotation * engine::vec3::right, rotation * engine::vec3::up);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glViewport(x, y, w, h);
}

void SceneRenderer::FindCasters(const Vec3& eye) {
  struct Top {
    Vec3 lo, hi;
  };
  std::vector<Top> tops;
  for (int s = 0; s < kShapes; ++s) {
    for (const Instance& g : ground_[s]) {
      const auto [lo, hi] = Bounds(s, g.model);
      tops.push_back({lo, hi});
    }
  }
  for (auto& l : casters_) l.clear();
  for (int s = 0; s < kShapes; ++s) {
    for (const Instance& i : opaque_[s]) {
      const auto [lo, hi] = Bounds(s, i.model);
      const Vec3 centre = (lo + hi) * 0.5f;
      // The highest ground top under the shape's centre that its bottom is not
      // sunk far below (a post may stand a little into the ground).
      float ground = -1e9f;
      for (const Top& t : tops) {
        if (centre.x < t.lo.x || centre.x > t.hi.x || centre.z < t.lo.z || centre.z > t.hi.z) {
          continue;
        }
        if (t.hi.y <= lo.y + 0.3f) ground = std::max(ground, t.hi.y);
      }
      if (ground < -1e8f) continue;
      Instance caster = i;
      caster.normal[0].w = ground;
      casters_[MeshFor(s, i.model, eye)].push_back(caster);
    }
  }
}

void SceneRenderer::DrawGroundShadows(const Mat4& viewProj, const Vec3& eye, const Vec3& lightDir,
                                      const Vec3& lightColour) {
  if (lightDir.y > -0.05f) return;  // a sun on the horizon casts no shadow worth drawing
  FindCasters(eye);
  // LitVertex's light on an upward face, with and without the sun's three
  // quarters the shadow takes away; its colour cancels out of the ratio.
  const Vec3 sun = lightColour * Vec3(1.0f, 0.94f, 0.84f) * (-lightDir.y * 0.72f);
  const Vec3 shade = (kSkyAmbient + sun * 0.25f) / glm::max(kSkyAmbient + sun, Vec3(1e-4f));
  glUseProgram(shadow_);
  glUniformMatrix4fv(U(shadow_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(U(shadow_, "uEye"), 1, glm::value_ptr(eye));
  glUniform3fv(U(shadow_, "uLightDir"), 1, glm::value_ptr(lightDir));
  glUniform3fv(U(shadow_, "uShade"), 1, glm::value_ptr(shade));
  SetFog(shadow_);
  // Only over the ground's pixels, each darkened once however many shapes
  // overlap there; lifted toward the eye so the ground does not hide them.
  glStencilFunc(GL_EQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-2.0f, -8.0f);
  // Flattened, a solid's faces toward the sun and those away from it each cover
  // its whole shadow, seen from above with opposite windings: one set is enough,
  // which halves the shadow's pixels.
  glEnable(GL_CULL_FACE);
  DrawInstances(casters_);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::FindSeaHole() {
  // The widest flat, square-set piece of ground over the sea hides all the sea
  // under its rectangle from any eye above it: the sheet leaves that out, so
  // its pixels are not even depth-tested.
  hole_ = {};
  float widest = 0.0f;
  for (int s : {static_cast<int>(engine::PrimitiveType::Plane),
                static_cast<int>(engine::PrimitiveType::Cube)}) {
    for (const Instance& g : ground_[s]) {
      const Mat4& m = g.model;
      // Up stays up and the other two axes lie along x or z.
      const bool square = std::fabs(m[1].x) + std::fabs(m[1].z) < 1e-4f &&
                          std::fabs(m[0].y) + std::fabs(m[0].x * m[0].z) < 1e-4f &&
                          std::fabs(m[2].y) + std::fabs(m[2].x * m[2].z) < 1e-4f;
      if (!square) continue;
      const auto [lo, hi] = Bounds(s, m);
      const float area = (hi.x - lo.x) * (hi.z - lo.z);
      if (hi.y < kSeaLevel || area <= widest) continue;
      widest = area;
      hole_ = {lo.x, lo.z, hi.x, hi.z};
    }
  }
}

void SceneRenderer::DrawWater(const Mat4& viewProj, const Vec3& eye) {
  // The sheet, 2 km each way around the eye, as up to four bands about the hole.
  constexpr float kReach = 2000.0f;
  const float x0 = eye.x - kReach, x1 = eye.x + kReach, z0 = eye.z - kReach, z1 = eye.z + kReach;
  sea_.clear();
  auto band = [&](float ax, float az, float bx, float bz) {
    if (bx <= ax || bz <= az) return;
    sea_.insert(sea_.end(), {ax, az, bx, az, bx, bz, ax, az, bx, bz, ax, bz});
  };
  const float hx0 = std::clamp(hole_.x, x0, x1), hz0 = std::clamp(hole_.y, z0, z1);
  const float hx1 = std::clamp(hole_.z, x0, x1), hz1 = std::clamp(hole_.w, z0, z1);
  if (hx1 <= hx0 || hz1 <= hz0) {
    band(x0, z0, x1, z1);
  } else {
    band(x0, z0, x1, hz0);
    band(x0, hz1, x1, z1);
    band(x0, hz0, hx0, hz1);
    band(hx1, hz0, x1, hz1);
  }
  if (sea_.empty()) return;
  glUseProgram(water_);
  glUniformMatrix4fv(U(water_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(U(water_, "uEye"), 1, glm::value_ptr(eye));
  glUniform1f(U(water_, "uLevel"), kSeaLevel);
  glUniform3fv(U(water_, "uShallow"), 1, glm::value_ptr(kWaterShallow));
  glUniform3fv(U(water_, "uDeep"), 1, glm::value_ptr(kWaterDeep));
  glUniform1f(U(water_, "uTime"), engine::Time::time());
  SetFog(water_);
  glBindVertexArray(seaVao_);
  glBindBuffer(GL_ARRAY_BUFFER, seaVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sea_.size() * sizeof(float)), sea_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sea_.size() / 2));
  ++gl::stats().drawCalls;
  glBindVertexArray(0);
}

void SceneRenderer::DrawParticlesAndLines(const Mat4& viewProj, const Vec3& eye,
                                          const Vec3& camRight, const Vec3& camUp) {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!strips_.empty()) {
    // Each segment is a ribbon turned toward the eye.
    lines_.clear();
    for (const LineStrip& s : strips_) {
      const size_t n = s.points.size();
      for (size_t i = 0; i + 1 < n; ++i) {
        const float t0 = static_cast<float>(i) / (n - 1), t1 = static_cast<float>(i + 1) / (n - 1);
        const Vec3 a = s.points[i], b = s.points[i + 1];
        Vec3 side = glm::cross(b - a, eye - (a + b) * 0.5f);
        if (glm::length(side) < 1e-6f) continue;
        side = glm::normalize(side) * 0.5f;
        const Vec3 sa = side * glm::mix(s.startWidth, s.endWidth, t0);
        const Vec3 sb = side * glm::mix(s.startWidth, s.endWidth, t1);
        const Vec4 ca = glm::mix(s.startColor, s.endColor, t0);
        const Vec4 cb = glm::mix(s.startColor, s.endColor, t1);
        lines_.insert(
            lines_.end(),
            {{a - sa, ca}, {a + sa, ca}, {b + sb, cb}, {a - sa, ca}, {b + sb, cb}, {b - sb, cb}});
      }
    }
    if (!lines_.empty()) {
      glUseProgram(line_);
      glUniformMatrix4fv(U(line_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3fv(U(line_, "uEye"), 1, glm::value_ptr(eye));
      SetFog(line_);
      glBindVertexArray(lineVao_);
      glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines_.size() * sizeof(LineVertex)),
                   lines_.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lines_.size()));
      ++gl::stats().drawCalls;
    }
  }
  if (!particles_.empty()) {
    glUseProgram(sprite_);
    glUniformMatrix4fv(U(sprite_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(U(sprite_, "uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(U(sprite_, "uRight"), 1, glm::value_ptr(camRight));
    glUniform3fv(U(sprite_, "uUp"), 1, glm::value_ptr(camUp));
    SetFog(sprite_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleVertex)),
                 particles_.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(particles_.size()));
    ++gl::stats().drawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace driftwood

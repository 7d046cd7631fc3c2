/*
 * Draws the world into an offscreen picture and then puts that picture on the screen through a
 * smoothing shader. Init builds the shader once; each frame then calls Begin, draws the world, and
 * calls Finish. Begin rebuilds the picture when the requested size differs from the stored one,
 * and Finish relies on that same stored size and on the frame buffer Begin left bound.
 */
#include "app/frontend/WorldTarget.h"

#include "app/frontend/shaders/EdgeFragment.glsl.h"
#include "app/frontend/shaders/EdgeVertex.glsl.h"
#include "engine/log/Debug.h"

namespace driftwood {

WorldTarget::~WorldTarget() {
  // Needs the GL context still current, as do the deletions below. Names that are still zero are
  // ignored by GL.
  Release();
  glDeleteProgram(program_);
  glDeleteVertexArrays(1, &vao_);
}

bool WorldTarget::Init(std::string& error) {
  program_ = gl::Program(shaders::kEdgeVertex, shaders::kEdgeFragment, error);
  if (!program_) return false;
  glGenVertexArrays(1, &vao_);  // the pass's corners come from gl_VertexID
  return true;
}

void WorldTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depthStencil_);
  // Zeroed names make a second Release harmless, and the zeroed size makes the next Begin build
  // the picture again.
  framebuffer_ = colour_ = depthStencil_ = 0;
  width_ = height_ = 0;
}

bool WorldTarget::Begin(int width, int height) {
  if (!program_ || width < 1 || height < 1) return false;
  if (width != width_ || height != height_) {
    Release();
    // A refusal is remembered together with its size, so the same size is not tried again every
    // frame; only another size clears it.
    failed_ = false;
    width_ = width;
    height_ = height;
    colour_ = gl::RenderTexture(width, height, GL_LINEAR);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      engine::Debug::Log("No edge smoothing: the world's frame buffer is refused");
      failed_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  if (failed_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void WorldTarget::Finish(int width, int height) {
  // The world's depth and stencil are done with: a tiled phone GPU then need not
  // write them back to memory.
  const GLenum done = GL_DEPTH_STENCIL_ATTACHMENT;
  // Must come while the picture's frame buffer is still bound: after the next line it would act on
  // the screen's instead.
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &done);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // The pass has to replace every pixel, so depth, blending and culling must not interfere. They
  // stay off afterwards for whatever draws next.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uWorld"), 0);
  // One texel of the picture, not of the screen: a 270 x 480 picture shown on 540 x 960 gives
  // 1/270 and 1/480, while the viewport above takes 540 x 960.
  glUniform2f(glGetUniformLocation(program_, "uTexel"), 1.0f / static_cast<float>(width_),
              1.0f / static_cast<float>(height_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++gl::stats().drawCalls;
  glBindVertexArray(0);
}

}  // namespace driftwood

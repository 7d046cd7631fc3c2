#pragma once
// The one place the front end includes its platform headers: SDL2 and OpenGL ES
// 3.0, which desktops (Mesa) and browsers (WebGL2) both give.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <string>

namespace driftwood::gl {

// Compiles and links a program from GLSL ES 3.00 sources (without the #version
// line, added here). Returns 0 and fills `error` on failure.
GLuint Program(const char* vertex, const char* fragment, std::string& error);

// An RGBA8 texture of `width` x `height` texels, clamped at its edges and sampled
// with `filter` (GL_NEAREST, GL_LINEAR), left bound; its texels undefined.
GLuint RenderTexture(int width, int height, GLint filter);

// A vertex array reading 2D points from attribute 0 of its own buffer (`vbo`),
// left bound with its buffer.
void PointArray(GLuint& vao, GLuint& vbo);

// Draw calls issued since the last reset: the inspector and the benchmark show it.
struct Stats {
  int drawCalls = 0;
};
Stats& stats();

}  // namespace driftwood::gl

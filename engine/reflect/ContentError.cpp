/*
 * Builds the one-line message of a content problem, such as "content: /a: bad" when the file name
 * is empty.
 */
#include "engine/reflect/ContentError.h"

namespace engine {

namespace {
std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
  std::string out = file.empty() ? "content" : file;
  out += ": ";
  if (!path.empty()) out += path + ": ";
  return out + problem;
}
}  // namespace

// The base is initialised first, so Compose reads the strings before they are moved from.
ContentError::ContentError(std::string file, std::string jsonPath, std::string problem)
    : std::runtime_error(Compose(file, jsonPath, problem)),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      problem_(std::move(problem)) {}

}  // namespace engine

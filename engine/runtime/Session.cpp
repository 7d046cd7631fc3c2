/*
 * Ties a Runtime and its content into launches; Load must succeed before Open, which dereferences
 * both.
 */
#include "engine/runtime/Session.h"

namespace engine {

Session::Session(const RunSettings& settings, RegisterTypes registerTypes) : run_(settings) {
  registerTypes(registry_);
}

Session::~Session() {
  Close(false);
}

void Session::Load(const std::filesystem::path& contentDir) {
  // A new Runtime records the current one as its predecessor, so the old one must be gone before
  // construction.
  Close(false);
  runtime_ = std::make_unique<Runtime>();
  content_ = std::make_unique<Content>(contentDir, registry_);
}

bool Session::Open(std::string_view scene) {
  // The name is kept even when Open returns false.
  sceneName_ = scene.empty() ? content_->startScene() : std::string(scene);
  if (!content_->HasScene(sceneName_)) return false;
  content_->OpenScene(*runtime_, sceneName_);
  return true;
}

void Session::Close(bool quit) {
  if (quit && runtime_) runtime_->Quit();
  content_.reset();
  runtime_.reset();
}

}  // namespace engine

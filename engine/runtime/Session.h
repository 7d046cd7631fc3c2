#pragma once
// One run of the game from start to end, in the order every way of running it
// needs: the run context (process-wide services, the preferences file), the
// content types, then per launch a Runtime and the content, and the scene
// opened. The headless runner, the window front end (desktop and web), the
// game's test fixture and the benchmarks all start this way.
//
//   engine::Session session(settings, RegisterContentTypes);
//   if (session.run().prefsResult() == engine::PreferenceStore::OpenResult::Refused) ...
//   session.Load(contentDir);                 // throws ContentError
//   if (!session.Open(sceneName)) ...         // not a scene of the project
//   session.runtime().Step(1.0 / 60);
//
// The engine names no game type: the caller passes what registers them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Content.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Session {
 public:
  using RegisterTypes = void (*)(TypeRegistry& registry);

  Session(const RunSettings& settings, RegisterTypes registerTypes);
  // Drops the content and the Runtime without the quit notice (call Quit first
  // for the quit save), then ends the run context.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  RunContext& run() { return run_; }
  const TypeRegistry& registry() const { return registry_; }

  // A launch: a fresh Runtime, then the content of `contentDir` read anew (every
  // data asset at its stored value). What was loaded before is dropped first,
  // without a quit. Throws ContentError for bad content.
  void Load(const std::filesystem::path& contentDir);
  // Opens `scene` (empty: the project's start scene) in the Runtime. False, and
  // nothing opened, when the project has no such scene.
  bool Open(std::string_view scene = "");
  // Delivers the quit (the game saves) once, then drops the content and the
  // Runtime. With `quit` false the process is killed instead: no quit save.
  void Close(bool quit = true);

  bool loaded() const { return content_ != nullptr; }
  Runtime& runtime() { return *runtime_; }
  Content& content() { return *content_; }
  const Content& content() const { return *content_; }
  // The scene Open was asked for last (the start scene for an empty name).
  const std::string& sceneName() const { return sceneName_; }

 private:
  RunContext run_;
  TypeRegistry registry_;
  // The content goes before the Runtime it opened scenes in.
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Content> content_;
  std::string sceneName_;
};

}  // namespace engine

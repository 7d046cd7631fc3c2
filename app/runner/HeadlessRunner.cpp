#include "app/runner/HeadlessRunner.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/runner/Script.h"
#include "app/runner/ScriptPlayer.h"
#include "app/runner/StateDump.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentFormat.h"
#include "engine/assets/ContentWriteContext.h"
#include "engine/assets/ContentWriter.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "game/GameTypes.h"
#include "game/goals/Autoplay.h"
#include "game/goals/Milestones.h"

namespace driftwood {

namespace {

volatile std::sig_atomic_t gTerminate = 0;
extern "C" void OnTerminate(int) {
  gTerminate = 1;
}

// Installs the handlers for the run and puts the old ones back after it.
class TerminateRequests {
 public:
  TerminateRequests() {
    gTerminate = 0;  // before the handlers, or a request arriving meanwhile is lost
    term_ = std::signal(SIGTERM, OnTerminate);
    interrupt_ = std::signal(SIGINT, OnTerminate);
  }
  ~TerminateRequests() {
    std::signal(SIGTERM, term_);
    std::signal(SIGINT, interrupt_);
  }
  bool requested() const { return gTerminate != 0; }
  const volatile std::sig_atomic_t* flag() const { return &gTerminate; }

 private:
  void (*term_)(int) = nullptr;
  void (*interrupt_)(int) = nullptr;
};

// The run's sounds and vibrations; the summary and the dump read them.
struct Recorders {
  engine::RecordingMixer mixer;
  engine::RecordingVibrator vibrator;
};

void Summary(std::ostream& out, engine::Runtime& runtime, const std::string& scene, double fps,
             const Recorders& recorders, size_t logLines) {
  size_t sounds = 0;
  for (const auto& e : recorders.mixer.events()) {
    using Kind = engine::RecordingMixer::Kind;
    if (e.kind == Kind::Play || e.kind == Kind::PlayOneShot) ++sounds;
  }
  out << "Played " << runtime.time().frameCount << " frames of \"" << scene << "\" at " << fps
      << " fps (" << runtime.time().time << " s of game time): " << runtime.scene().objectCount()
      << " objects, " << logLines << " log lines, " << sounds << " sounds, "
      << recorders.vibrator.calls().size()
      << " vibrations. Preferences: " << engine::PlayerPrefs::store().path().string() << "\n";
}

}  // namespace

std::string DefaultContentDir() {
  // An installed game keeps its content in ../share/driftwood/content beside
  // bin/; a build runs on the source tree's.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path().parent_path() / "share" / "driftwood" / "content";
    if (std::filesystem::is_regular_file(installed / "project.json", ec)) return installed.string();
  }
  return DRIFTWOOD_CONTENT_DIR;
}

int RunHeadless(const HeadlessOptions& o, std::ostream& out, std::ostream& err) {
  const bool dumpToStdout = o.dumpFile == "-";

  // NaN passes every range check by comparison; refuse it here, where the run's
  // frame length is made from it.
  if (!std::isfinite(o.fps) || o.fps < 1.0 || o.fps > 1000.0) {
    err << "driftwood: --fps must be a number from 1 to 1000, got " << o.fps << "\n";
    return kExitBadCommandLine;
  }

  Script script;
  try {
    if (!o.scriptFile.empty()) script = Script::Load(o.scriptFile);
  } catch (const ScriptError& e) {
    err << "driftwood: " << e.what() << "\n";
    return kExitBadCommandLine;
  }

  engine::LogCapture log;
  Recorders recorders;
  engine::RunSettings settings;
  settings.seed = o.seed;
  settings.screenWidth = o.screenWidth;
  settings.screenHeight = o.screenHeight;
  settings.mixer = &recorders.mixer;
  settings.vibrator = &recorders.vibrator;
  settings.prefsFile = o.prefsFile.empty() ? engine::PreferenceStore::DefaultPath()
                                           : std::filesystem::path(o.prefsFile);
  // A dump on standard output keeps the log lines out of it.
  settings.logEcho = !dumpToStdout && engine::Debug::echo();
  // From here on a request to end the process ends the run as a quit does; it
  // comes before the preferences, whose loading is most of the start.
  TerminateRequests terminate;
  // The preferences file stays locked for the run only: the caller may open it next.
  engine::Session session(settings, RegisterContentTypes);
  if (session.run().prefsResult() == engine::PreferenceStore::OpenResult::Refused) {
    err << "driftwood: " << engine::PlayerPrefs::store().refusal() << "\n";
    return kExitBadCommandLine;
  }

  try {
    session.Load(o.contentDir.empty() ? DefaultContentDir() : o.contentDir);
    engine::Runtime& runtime = session.runtime();
    engine::Content& content = session.content();
    // Long work inside a frame stops for it too.
    runtime.SetInterruptFlag(terminate.flag());
    if (!session.Open(o.scene)) {
      err << "driftwood: --scene \"" << session.sceneName()
          << "\" is not a scene of the project (scenes:";
      for (const auto& name : content.sceneNames()) err << " " << name;
      err << ")\n";
      return kExitBadCommandLine;
    }
    const std::string& sceneName = session.sceneName();

    ScriptPlayer player(script, runtime, content);
    const double delta = 1.0 / o.fps;
    // Actions run at the start of their frame, inside it, so what they cause
    // carries that frame's number.
    Autoplay autoplay;
    Milestones milestones;
    runtime.SetFrameStart([&] {
      player.Apply(engine::Time::frameCount());
      if (o.autoplay) autoplay.Apply(runtime.scene(), static_cast<float>(delta));
    });
    for (int frame = 1; frame <= o.frames; ++frame) {
      // A quit, or a request to end the process, still saves and dumps.
      if (player.QuitsAt(frame) || terminate.requested()) break;
      runtime.Step(delta);
      if (o.autoplay) {
        for (const char* reached : milestones.Check(runtime.scene())) {
          out << "Milestone \"" << reached << "\" at frame " << runtime.time().frameCount << "\n";
        }
      }
      if (o.afterFrame) {
        if (std::string failure = o.afterFrame(runtime); !failure.empty()) {
          runtime.SetFrameStart(nullptr);
          runtime.Quit();
          err << "driftwood: " << failure << "\n";
          return kExitFailed;
        }
      }
    }
    runtime.SetFrameStart(nullptr);
    if (!o.writeSceneFile.empty()) {
      const engine::ContentWriteContext ctx(content.registry(), &content.assets());
      std::ofstream file(o.writeSceneFile);
      file << engine::FormatContent(engine::WriteScene(runtime.scene(), ctx));
      if (!file) {
        err << "driftwood: cannot write the scene to \"" << o.writeSceneFile << "\"\n";
        runtime.Quit();
        return kExitBadCommandLine;
      }
    }
    runtime.Quit();
    // A scripted run must not report success when its progress is not on disk.
    const std::string saveError = engine::PlayerPrefs::store().lastSaveError();
    const auto finish = [&] {
      if (saveError.empty()) return kExitOk;
      err << "driftwood: progress not saved: " << saveError << "\n";
      return kExitNotSaved;
    };

    if (o.dumpFile.empty()) {
      Summary(out, runtime, sceneName, o.fps, recorders, log.lines().size());
      return finish();
    }
    const std::string text =
        StateDump(runtime, content, log.lines(), recorders.mixer, recorders.vibrator).dump(2);
    if (dumpToStdout) {
      out << text << "\n";
    } else {
      std::ofstream file(o.dumpFile);
      file << text << "\n";
      if (!file) {
        err << "driftwood: cannot write the dump to \"" << o.dumpFile << "\"\n";
        return kExitBadCommandLine;
      }
    }
    return finish();
  } catch (const engine::ContentError& e) {
    err << "driftwood: bad content: " << e.what() << "\n";
    return kExitBadContent;
  } catch (const ScriptError& e) {
    err << "driftwood: " << e.what() << "\n";
    return kExitBadCommandLine;
  }
}

}  // namespace driftwood

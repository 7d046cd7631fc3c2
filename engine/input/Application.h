#pragma once
// Which platform the game runs on. The build sets the default (the browser build
// says Web, others Desktop); the front end or a test may say otherwise, so that
// platform-only behaviour can be exercised headless.

namespace engine {

enum class Platform { Desktop, Android, IPhone, Web, Editor };

class Application {
 public:
  static Platform platform();
  static void SetPlatform(Platform platform);
};

}  // namespace engine

#pragma once
// Tag names used by the designers' scenes. No code reads them.

#include <string>

class Tags {
 public:
  static inline const std::string CameraTag = "MainCamera";
  static inline const std::string PlayerTag = "Player";
  static inline const std::string FinishTag = "Finish";
  static inline const std::string SuccessParticleTag = "SuccessParticleArea";
  static inline const std::string BonusTag = "Bonus";
  static inline const std::string LevelObjectTag = "LevelObject";
};

namespace Constans {
class Tags {
 public:
  static constexpr const char* Player = "Player";
  static constexpr const char* Finish = "Finish";
};
}  // namespace Constans

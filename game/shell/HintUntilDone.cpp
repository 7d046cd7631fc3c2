#include "game/shell/HintUntilDone.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

using engine::PlayerPrefs;

void HintUntilDone::OnEnable() {
  const int32_t stored = PlayerPrefs::GetInt(prefKey);
  // Only this hint writes the key, and only 1: anything else comes from a damaged
  // file, and a hint shown once too often harms less than one never shown.
  if (stored != 0 && stored != 1)
    engine::Debug::Log(prefKey + " holds " + std::to_string(stored) + ", not 0 or 1; using 0");
  saved_ = stored == 1;
}

bool HintUntilDone::done() const {
  if (saved_) return true;
  if (!buildData) return false;
  const auto& built = buildData->buildAmounts;
  return std::any_of(built.begin(), built.end(), [](int32_t n) { return n > 0; });
}

void HintUntilDone::Update() {
  if (done()) gameObject().SetActive(false);
}

void HintUntilDone::Done() {
  saved_ = true;
  gameObject().SetActive(false);
  if (PlayerPrefs::GetInt(prefKey) == 1) return;
  PlayerPrefs::SetInt(prefKey, 1);
  PlayerPrefs::Save();
}

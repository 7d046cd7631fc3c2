/*
 * Matches the banner to the platform's reachability answer in both directions, so a later
 * successful check also takes the banner down again.
 */
#include "game/shell/InternetChecker.h"

#include "engine/device/NetworkReachability.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

void InternetChecker::CheckInternetConnection() {
  if (engine::IsNetworkReachable()) {
    engine::Debug::Log("Successful internet Connection!");
    CheckInternetConnectionPanel->SetActive(false);
  } else {
    engine::Debug::Log("Error. Check internet connection!");
    CheckInternetConnectionPanel->SetActive(true);
  }
}

/*
 * Decides at start whether the tutorial or investorObj is shown, then steps through the pages with
 * tutorialID as the only progress record.
 */
#include "game/shell/TutorialManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/economy/Variables.h"

void TutorialManager::Start() {
  // The hub's loader has already marked the key by now; it remembers what it found.
  if (!referenceManager->variables->firstLaunch()) {
    tutorialParent->SetActive(false);
    investorObj->SetActive(true);
    return;
  }
  engine::PlayerPrefs::SetInt("HasPlayed", 1);
  tutorialParent->SetActive(true);
}

void TutorialManager::TipsButton() {
  const auto sections = static_cast<int32_t>(tutorialSections.size());
  // An ID equal to the page count means closed. With 3 pages the presses take it from 0 to 1, 2
  // and 3, and the third one closes.
  if (tutorialID >= sections) return;
  ++tutorialID;
  for (auto& section : tutorialSections) {
    if (engine::GameObject* page = section.get()) page->SetActive(false);
  }
  if (tutorialID != sections) {
    tutorialSections[static_cast<size_t>(tutorialID)]->SetActive(true);
    return;
  }
  tutorialParent->SetActive(false);
  investorObj->SetActive(true);
}

/*
 * Copies tree positions into a list, then plants one clone per recorded position; GetPositions
 * must run before SetPositions.
 */
#include "game/resources/TreesManager.h"

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

void TreesManager::GetPositions() {
  OldTreesPositions.resize(OldTrees.size());
  for (size_t i = 0; i < OldTrees.size(); ++i) {
    // A missing tree leaves its entry untouched, which keeps the indices aligned.
    if (const engine::GameObject* tree = OldTrees[i].get())
      OldTreesPositions[i] = tree->transform().position();
  }
}

void TreesManager::SetPositions() {
  if (!treePrefab) {
    engine::Debug::Log("TreesManager.SetPositions: no treePrefab to plant");
    return;
  }
  // Sized here, so a designer need not pre-size the list of new trees.
  if (NewTrees.size() < OldTrees.size()) NewTrees.resize(OldTrees.size());
  // Trees added since the recording are skipped: 5 trees with 3 positions plant 3.
  for (size_t i = 0; i < OldTrees.size() && i < OldTreesPositions.size(); ++i) {
    engine::GameObject* tree = engine::Instantiate(treePrefab, treeParent.get());
    tree->transform().SetPosition(OldTreesPositions[i]);
    NewTrees[i] = tree;
  }
}

#include "game/economy/Upgrade.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"

bool Upgrade::LoadRequested() const {
  return data->loadUpgrade;
}

void Upgrade::SetUpRow(UpgradeItem& row, size_t i) {
  currentItem = &row;
  const UpgradeModel& model = cd_Upgrade->UpgradeItemsCommon[i];
  row.iconImage->sprite = model.ItemIcon;
  row.titleText->text = model.ItemTitle;
  row.descText->text = model.ItemDesc;
  row.actionText->text = "RESEARCH";
}

void Upgrade::ResearchButton(int32_t buttonID) {
  engine::Debug::Log("buttonID: " + std::to_string(buttonID));
  if (Buy(buttonID)) {
    UpgradeValue(cd_Upgrade->UpgradeItemsCommon[static_cast<size_t>(buttonID)].UpgradeType);
  }
}

void Upgrade::UpgradeValue(UpgradeType upgradeType) {
  if (!data) return;
  switch (upgradeType) {
    case UpgradeType::Upgrade1:
      data->Upgrade1 += 1;
      break;
    case UpgradeType::Upgrade2:
      data->Upgrade2 += 1;
      break;
    case UpgradeType::Upgrade3:
      data->Upgrade3 += 1;
      break;
    case UpgradeType::Upgrade4:
      data->Upgrade4 += 1;
      break;
    case UpgradeType::Default:
      break;
  }
}

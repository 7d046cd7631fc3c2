/*
 * Lifts the shared carry limit to the larger of the two values, so repeated calls change nothing:
 * 20 stays 20 with a capacity of 16.
 */
#include "game/resources/Backpack.h"

#include <algorithm>

#include "game/core/IntVariable.h"

void Backpack::Raise() {
  if (carryLimit) carryLimit->Value(std::max(carryLimit->Value(), capacity));
}

/*
 * Caps each converter's seconds per item: with 0.5, a pace of 0.8 becomes 0.5 and 0.3 stays,
 * however often Fit runs.
 */
#include "game/resources/ConverterUpgrade.h"

#include <algorithm>

#include "game/resources/Taker.h"

void ConverterUpgrade::Fit() {
  for (const engine::Ref<Taker>& ref : converters)
    if (Taker* taker = ref.get())
      taker->ConvertingSpeed = std::min(taker->ConvertingSpeed, secondsPerItem);
}

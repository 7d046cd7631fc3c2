/*
 * Turns a caught MissingReference into one log line naming the interrupted call.
 */
#include "engine/scene/MissingReference.h"

#include "engine/log/Debug.h"

namespace engine {

void ReportMissingReference(const std::string& where) {
  Debug::Log("MissingReference in " + where + ": a reference is not set or its target is gone");
}

}  // namespace engine

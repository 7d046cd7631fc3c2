#pragma once
// Following an empty reference (never set by the designers, or its target was
// destroyed) ends the operation that followed it, not the game: Ref throws
// MissingReference, and the engine catches it around every call it makes into
// game code (lifecycle hooks, event hooks, routines, tween callbacks), logs one
// line and goes on with the next call. Whatever the operation did before the
// missing reference stays done.

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class MissingReference : public std::logic_error {
 public:
  MissingReference() : std::logic_error("a reference that is not set, or whose target is gone") {}
};

// Logs "MissingReference in <where>" (one line).
void ReportMissingReference(const std::string& where);

// Runs `call`; a MissingReference it throws is reported and swallowed.
template <class F>
void Guarded(const char* where, F&& call) {
  try {
    std::forward<F>(call)();
  } catch (const MissingReference&) {
    ReportMissingReference(where);
  }
}

}  // namespace engine

#pragma once
// Test look-ups that find nothing fail the test where they were called, naming
// what was looked for, and end it: going on with a null would crash the whole
// test binary instead of failing one test.

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>

namespace testsupport {

// Ends the test after the failure has been reported; the test framework catches it.
class LookupFailed : public std::runtime_error {
 public:
  LookupFailed() : std::runtime_error("the test ended at the failed look-up reported above") {}
};

[[noreturn]] inline void FailLookup(const std::string& what, const std::source_location& where) {
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << what;
  throw LookupFailed();
}

}  // namespace testsupport

/*
 * Keeps the JSON pointer of the value being read and a queue of fixups, each saved with the
 * pointer it was queued at. Scopes extend the pointer and cut it back when destroyed, so they must
 * end in reverse order, and Fail throws with the pointer as it stands. RunDeferred belongs after
 * the reading, because it overwrites the pointer and leaves it empty.
 */
#include "engine/reflect/ReadContext.h"

#include <boost/core/demangle.hpp>

#include "engine/reflect/ContentError.h"

namespace engine {

ReadContext::ReadContext(std::string file) : file_(std::move(file)) {}

ReadContext::~ReadContext() = default;

ReadContext::Scope::Scope(ReadContext& context, std::string_view key)
    : context_(context), length_(context.path_.size()) {
  // JSON pointer escaping: "~" -> "~0", "/" -> "~1".
  context_.path_ += '/';
  // The key "a/b" adds "/a~1b", so a slash inside a key is not taken for a step.
  for (char c : key) {
    if (c == '~')
      context_.path_ += "~0";
    else if (c == '/')
      context_.path_ += "~1";
    else
      context_.path_ += c;
  }
}

ReadContext::Scope::Scope(ReadContext& context, size_t index)
    : context_(context), length_(context.path_.size()) {
  context_.path_ += '/' + std::to_string(index);
}

ReadContext::Scope::~Scope() {
  context_.path_.resize(length_);
}

void ReadContext::Fail(const std::string& problem) const {
  throw ContentError(file_, path_, problem);
}

void ReadContext::Defer(std::function<void()> fixup) {
  fixups_.push_back({path_, std::move(fixup)});
}

void ReadContext::RunDeferred() {
  // Indexed, because a fixup may queue more and reallocate the vector; the callable is moved out
  // first so that it stays put while it runs.
  for (size_t i = 0; i < fixups_.size(); ++i) {
    auto run = std::move(fixups_[i].run);
    path_ = fixups_[i].path;
    run();
  }
  fixups_.clear();
  path_.clear();
}

std::string ReadContext::TypeName(const std::type_info& type) const {
  return boost::core::demangle(type.name());
}

Asset& ReadContext::FindAsset(std::string_view kind, std::string_view key) const {
  // Fail never returns, so there is no Asset to return here.
  Fail("no asset database to resolve {\"" + std::string(kind) + "\": \"" + std::string(key) +
       "\"}");
}

bool ReadContext::KnowsReferenceKind(std::string_view kind) const {
  return kind == "asset";
}

std::string ReadContext::Describe(const nlohmann::json& value) {
  std::string text = value.dump();
  // Longer text keeps its first 37 bytes plus three dots, 40 in all.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "the value " + text;
    case nlohmann::json::value_t::string:
      return "the string " + text;
    case nlohmann::json::value_t::array:
      return "a list of " + std::to_string(value.size()) + " " + text;
    case nlohmann::json::value_t::object:
      return "an object " + text;
    default:
      return "the number " + text;
  }
}

}  // namespace engine

#pragma once
// How reflected values are written back to content. References to scene things
// are written by engine/scene/SceneWriteContext.h, asset and type names by the
// content writer (engine/assets/ContentWriteContext.h), which override the
// lookups below.

#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

namespace engine {

class Asset;

struct WriteOptions {
  // Also write fields marked NotStored (live values of a state dump).
  bool runtimeFields = false;
};

class WriteContext {
 public:
  explicit WriteContext(WriteOptions options = {}) : options_(options) {}
  virtual ~WriteContext();
  WriteContext(const WriteContext&) = delete;
  WriteContext& operator=(const WriteContext&) = delete;

  const WriteOptions& options() const { return options_; }

  // The name content knows a type by; the C++ name here.
  virtual std::string TypeName(const std::type_info& type) const;
  // {kind: key}, or null for nothing or an asset nobody knows the reference of;
  // here a data asset by its name.
  virtual nlohmann::json AssetRef(const Asset* asset) const;

 private:
  WriteOptions options_;
};

}  // namespace engine

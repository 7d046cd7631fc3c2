#pragma once
// State of one read of reflected values: which file, where in it (for messages),
// and the fixups that wait until everything the file makes exists. What a
// reference names is found by the reader that runs the read: scene references
// by engine/scene/SceneReadContext.h, assets and type names by the content
// reader (engine/assets/ContentReadContext.h), which override the lookups below.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Asset;

class ReadContext {
 public:
  explicit ReadContext(std::string file);
  virtual ~ReadContext();

  const std::string& file() const { return file_; }

  // The JSON pointer of the value being read; a Scope appends one step while it lives.
  const std::string& path() const { return path_; }
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view key);
    Scope(ReadContext& context, size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    size_t length_;
  };

  // Throws ContentError for the current file and path.
  [[noreturn]] void Fail(const std::string& problem) const;

  // Runs `fixup` once every object of the file exists, with the path it was queued at.
  void Defer(std::function<void()> fixup);
  // Runs the queued fixups, including ones queued while they run.
  void RunDeferred();

  // The name content knows a type by (its registered name), for messages; the
  // C++ name here.
  virtual std::string TypeName(const std::type_info& type) const;
  // The asset {kind: key} names. Fails here: there is no asset database.
  virtual Asset& FindAsset(std::string_view kind, std::string_view key) const;
  // Whether {kind: ...} is a registered kind of asset reference ("asset" always is).
  virtual bool KnowsReferenceKind(std::string_view kind) const;

  // Whether run-time state (fields never stored in content) may be written: a
  // scenario script starts from a state; content stays strict.
  bool runtimeFields() const { return runtimeFields_; }
  void AllowRuntimeFields() { runtimeFields_ = true; }

  // Short description of a JSON value for messages ("a string \"x\"", "an array").
  static std::string Describe(const nlohmann::json& value);

 private:
  struct Fixup {
    std::string path;
    std::function<void()> run;
  };

  std::string file_;
  std::string path_;
  std::vector<Fixup> fixups_;
  bool runtimeFields_ = false;
};

}  // namespace engine

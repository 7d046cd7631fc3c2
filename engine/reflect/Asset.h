#pragma once
// Things the content folder provides that live for the whole process: data
// assets, sprites, audio clips, materials. Components hold them by plain
// pointer; nothing ever frees one while the game runs.

#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  // The name content refers to it by (a data asset's name, a sprite's file name).
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

// A designers' data asset: configuration, a run-time record or a shared variable.
class DataAsset : public Asset {
 public:
  // Called once when the asset is loaded at start-up; run-time state that must
  // start each launch from its stored value is reset here.
  virtual void OnEnable() {}
};

}  // namespace engine

#pragma once
// The types content can name, listed explicitly by each module (no static
// self-registration a linker could drop). The app calls every module's list once:
//
//   engine::TypeRegistry registry;
//   engine::RegisterEngineTypes(registry);   // engine/EngineTypes.cpp, calling each
//                                            // module's list (engine/physics/Register.cpp, ...)
//   RegisterGameTypes(registry);             // game/GameTypes.cpp, the same for the game
//
// How a module adds its types, in its own Register.cpp (which includes this
// header, the headers of the types it registers and of the types their fields
// name: reflection reads a field through its complete type):
//
// - A component: end the class with
//     BOOST_DESCRIBE_CLASS(Mover, (), (speed, target, Jump), (), (hidden_))
//   (bases in the first list: `()` for a class derived directly from
//   engine::Component, `(BaseMover)` for one derived from another described
//   class), then `registry.AddComponent<Mover>("Mover");`. The name is what
//   content writes as "type" and after the ":" of a component reference.
//   Described data members are fields; described methods are what hooks and
//   scripts may call (with "arg" for one argument, "args": [...] for more), and
//   those without arguments what delayed calls by name may call.
// - A data asset (derived from engine::DataAsset): the same description, then
//   `registry.AddAsset<SpeedConfig>("SpeedConfig");`. Content files in assets/
//   say `"type": "SpeedConfig"`.
// - A plain record used as a field (nested object in JSON): BOOST_DESCRIBE_STRUCT
//   after it, or BOOST_DESCRIBE_CLASS inside it. Nothing to register.
// - Limits of a component's or asset's fields taken together (sizes that would
//   take more memory than a game has): a member `void CheckContent(ReadContext&)
//   const` runs after each read of its fields and fails with ctx.Fail.
// - An enum: BOOST_DESCRIBE_ENUM(Kind, A, B) (or BOOST_DESCRIBE_NESTED_ENUM in a
//   class) next to it; content then writes its values by name. Nothing to register.
// - A new reference kind, such as {"sprite": "tree.png"}: the module that defines
//   the asset type adds a loader,
//     registry.AddReferenceKind("sprite", {"sprites", [](std::string_view key,
//         const std::filesystem::path& file, AssetDatabase&) { return LoadSprite(file); }});
//   With a folder, the key plus `extension` (empty by default; ".json" lets
//   {"material": "Sand"} name materials/Sand.json) is a file name inside that
//   content folder (checked to stay inside it) and `file` is its full path;
//   without a folder the key is a plain name and `file` is empty. The database
//   is passed so a loader can resolve the references its file makes. The loader
//   runs once per key; the AssetDatabase keeps the result for the process. It
//   throws std::exception with a message when the key names nothing usable (a
//   ContentError for a fault inside the file it reads). A field
//   `Sprite* sprite;` then reads the kind.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/Asset.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneCodecs.h"

namespace engine {

class AssetDatabase;

class TypeRegistry;
// The registered name of a type, or its C++ name.
std::string TypeNameOf(const TypeRegistry& registry, const std::type_info& type);

class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    const ComponentType* componentType = nullptr;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::unique_ptr<DataAsset> (*createAsset)() = nullptr;
    // The T inside a Component or Asset of this entry's type.
    void* (*fromComponent)(Component&) = nullptr;
    void* (*fromAsset)(Asset&) = nullptr;
    // True for an instance of this type or of a type derived from it.
    bool (*componentIs)(const Component&) = nullptr;
    bool (*assetIs)(const Asset&) = nullptr;
    void (*read)(void* self, const Json& fields, ReadContext& ctx) = nullptr;
    Json (*write)(const void* self, const WriteContext& ctx) = nullptr;
    void (*clone)(const void* from, void* to, const CloneContext& ctx) = nullptr;
    // The reflected fields, for an inspector.
    std::vector<FieldInfo> fields;
    // A hook's or script's call of `method` with its arguments, for any target
    // of this type (given as fromComponent or fromAsset gives it).
    std::shared_ptr<const BoundMethod> (*bind)(std::string_view method,
                                               const reflect::CallArguments& args,
                                               ReadContext& ctx) = nullptr;
  };

  struct ReferenceKind {
    std::string folder;
    std::function<std::unique_ptr<Asset>(std::string_view key, const std::filesystem::path& file,
                                         AssetDatabase& assets)>
        load;
    // Appended to the key to give the file name inside `folder`.
    std::string extension = "";
  };

  template <class T>
  void AddComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    Entry e = Common<T>(std::move(name));
    e.isComponent = true;
    e.componentType = &ComponentType::Of<T>();
    e.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    e.fromComponent = [](Component& c) -> void* { return static_cast<T*>(&c); };
    e.componentIs = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    e.bind = [](std::string_view method, const reflect::CallArguments& args, ReadContext& ctx) {
      return reflect::BindMethod<T>(method, args, ctx);
    };
    Add(std::move(e));
  }

  template <class T>
  void AddAsset(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>);
    Entry e = Common<T>(std::move(name));
    e.createAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
    e.fromAsset = [](Asset& a) -> void* { return static_cast<T*>(&a); };
    e.assetIs = [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
    Add(std::move(e));
  }

  // "object", "component", "asset" and "template" are built in.
  void AddReferenceKind(std::string kind, ReferenceKind loader);

  const Entry* Find(std::string_view name) const;
  const Entry* Find(std::type_index type) const;
  const ReferenceKind* FindReferenceKind(std::string_view kind) const;
  // Registered names, sorted (for messages).
  std::string Names(bool components) const;

 private:
  template <class T>
  static Entry Common(std::string name) {
    Entry e;
    e.name = std::move(name);
    e.type = typeid(T);
    e.read = [](void* self, const Json& j, ReadContext& ctx) {
      reflect::ReadFields(j, *static_cast<T*>(self), ctx);
      if constexpr (requires(const T& t) { t.CheckContent(ctx); }) {
        static_cast<const T*>(self)->CheckContent(ctx);
      }
    };
    e.write = [](const void* self, const WriteContext& ctx) {
      return reflect::WriteFields(*static_cast<const T*>(self), ctx);
    };
    e.clone = [](const void* from, void* to, const CloneContext& ctx) {
      reflect::CloneFields(*static_cast<const T*>(from), *static_cast<T*>(to), ctx);
    };
    e.fields = reflect::DescribeFields<T>();
    return e;
  }
  void Add(Entry entry);

  std::map<std::string, Entry, std::less<>> byName_;
  std::unordered_map<std::type_index, const Entry*> byType_;
  std::map<std::string, ReferenceKind, std::less<>> kinds_;
};

}  // namespace engine

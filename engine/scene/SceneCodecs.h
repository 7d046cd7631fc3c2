#pragma once
// How content writes the scene's values (included through engine/scene/TypeRegistry.h):
//
//   Ref<GameObject>           {"object": "Path"} or {"template": "Name"}; null for none
//   Ref<Transform>            the same, or {"component": "Path:Transform"}
//   Ref<SomeComponent>        {"component": "Path:Type"} (":Type" may be left out)
//   TemplateRef               {"template": "Name"}
//   EventHook                 [{"target": "Path:Type", "method": "Name", "arg": value}],
//                             or "args": [a, b] for a method of more parameters
//   LayerMask                 a list of layer numbers [0, 8], or the bit set as a number
//
// References are resolved once the whole file exists (SceneReadContext); a clone
// points references into the copied hierarchy at the copy (SceneCloneContext).

#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine/math/MathCodecs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneCloneContext.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/SceneWriteContext.h"
#include "engine/scene/TemplateRef.h"

namespace engine {

template <class U>
struct ValueCodec<Ref<U>> {
  static constexpr bool kReflectable = std::is_same_v<U, GameObject> ||
                                       std::is_same_v<U, Transform> ||
                                       std::is_base_of_v<Component, U>;

  static void Read(const Json& j, Ref<U>& out, ReadContext& ctx) {
    out.Reset();
    if (j.is_null()) return;
    auto [kind, key] = reflect::ReadReference(
        j, ctx,
        std::is_same_v<U, GameObject> ? std::initializer_list<const char*>{"object", "template"}
        : std::is_same_v<U, Transform>
            ? std::initializer_list<const char*>{"object", "template", "component"}
            : std::initializer_list<const char*>{"component"});
    SceneReadContext& scene = SceneReadContext::Of(ctx);
    ctx.Defer([&out, &scene, kind = kind, key = key] {
      if constexpr (std::is_same_v<U, GameObject> || std::is_same_v<U, Transform>) {
        GameObject* target = nullptr;
        if (kind == "template") {
          target = &scene.FindTemplate(key);
        } else if (kind == "object") {
          target = &scene.FindObject(key);
        }
        if (target) {
          if constexpr (std::is_same_v<U, GameObject>)
            out = Ref<U>(target);
          else
            out = Ref<U>(&target->transform());
          return;
        }
      }
      if constexpr (std::is_same_v<U, Transform>) {
        // {"component": "Path:Transform"}: the object's own transform.
        const auto colon = key.rfind(':');
        if (colon == std::string::npos || key.substr(colon + 1) != "Transform")
          scene.Fail("a transform is referred to as {\"object\": path} or \"Path:Transform\"");
        out = Ref<U>(&scene.FindObject(key.substr(0, colon)).transform());
      } else if constexpr (std::is_base_of_v<Component, U>) {
        Component* found = nullptr;
        if (key.find(':') == std::string::npos) {
          found = scene.FindObject(key).template GetComponent<U>();
          if (!found) scene.Fail("\"" + key + "\" has no " + scene.TypeName(typeid(U)));
        } else {
          found = &scene.FindComponent(key);
        }
        U* typed = dynamic_cast<U*>(found);
        if (!typed)
          scene.Fail("\"" + key + "\" is a " + scene.TypeName(typeid(*found)) + ", not a " +
                     scene.TypeName(typeid(U)));
        out = Ref<U>(typed);
      }
    });
  }

  static Json Write(const Ref<U>& value, const WriteContext& ctx) {
    const SceneWriteContext& scene = SceneWriteContext::Of(ctx);
    if constexpr (std::is_same_v<U, GameObject>) {
      return scene.ObjectRef(value.get());
    } else if constexpr (std::is_same_v<U, Transform>) {
      return scene.ObjectRef(value ? &value->gameObject() : nullptr);
    } else {
      return scene.ComponentRef(value.get());
    }
  }

  static void Clone(const Ref<U>& from, Ref<U>& to, const CloneContext& ctx) {
    to = SceneCloneContext::Of(ctx).Remap(from);
  }
};

// A hook's or script call's argument for a parameter that points at an object or
// a component: a reference in content, kept weakly; a call whose thing is gone
// by then is skipped, as one whose target is gone.
template <class U>
requires std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>
struct HookParameter<U*> {
  using Stored = Ref<U>;
  static bool Present(const Stored& stored) { return stored.get() != nullptr; }
  static U* Pass(const Stored& stored) { return stored.get(); }
  static constexpr bool kNeedsValue = true;
};

template <>
struct ValueCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& out, ReadContext& ctx);
  static Json Write(const TemplateRef& value, const WriteContext& ctx);
  static void Clone(const TemplateRef& from, TemplateRef& to, const CloneContext& ctx);
};

template <>
struct ValueCodec<EventHook> {
  // A hook is wired in content, never passed to one.
  static constexpr bool kHookArgument = false;
  static void Read(const Json& j, EventHook& out, ReadContext& ctx);
  static Json Write(const EventHook& hook, const WriteContext& ctx);
  static void Clone(const EventHook& from, EventHook& to, const CloneContext& ctx);
};

template <>
struct ValueCodec<LayerMask> {
  static void Read(const Json& j, LayerMask& out, ReadContext& ctx);
  static Json Write(const LayerMask& mask, const WriteContext& ctx);
};

}  // namespace engine

#include "engine/reflect/ReadContext.h"

#include <charconv>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/ContentError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// "Name[k]" -> ("Name", k); a plain name gives k = -1.
std::pair<std::string_view, int> SplitIndex(std::string_view segment) {
  if (segment.size() < 3 || segment.back() != ']') return {segment, -1};
  const auto open = segment.rfind('[');
  if (open == std::string_view::npos || open == 0) return {segment, -1};
  int k = -1;
  const auto digits = segment.substr(open + 1, segment.size() - open - 2);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  if (ec != std::errc() || ptr != digits.data() + digits.size() || k < 0) return {segment, -1};
  return {segment.substr(0, open), k};
}

std::vector<GameObject*> Named(const std::vector<GameObject*>& list, std::string_view name) {
  std::vector<GameObject*> out;
  for (GameObject* o : list) {
    if (!o->destroying() && o->name() == name) out.push_back(o);
  }
  return out;
}

std::vector<GameObject*> ChildrenOf(const GameObject& o) {
  std::vector<GameObject*> out;
  for (Transform* t : o.transform().children()) out.push_back(&t->gameObject());
  return out;
}

}  // namespace

ReadContext::ReadContext(std::string file, const TypeRegistry& registry, AssetDatabase* assets)
    : file_(std::move(file)), registry_(&registry), assets_(assets) {}

ReadContext::Scope::Scope(ReadContext& context, std::string_view key)
    : context_(context), length_(context.path_.size()) {
  // JSON pointer escaping: "~" -> "~0", "/" -> "~1".
  context_.path_ += '/';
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
  for (size_t i = 0; i < fixups_.size(); ++i) {
    auto run = std::move(fixups_[i].run);
    path_ = fixups_[i].path;
    run();
  }
  fixups_.clear();
  path_.clear();
}

GameObject& ReadContext::FindObject(std::string_view path) const {
  if (roots_.empty())
    Fail("reference to nothing: \"" + std::string(path) +
         "\" names a scene object, and data assets can only refer to templates and assets");
  std::vector<GameObject*> list = roots_;
  std::string_view rest = path;
  std::string walked;
  while (true) {
    const auto slash = rest.find('/');
    const auto segment = rest.substr(0, slash);
    walked += walked.empty() ? "" : "/";
    walked += segment;
    auto [name, k] = SplitIndex(segment);
    std::vector<GameObject*> matches = Named(list, name);
    GameObject* found = nullptr;
    if (k >= 0) {
      if (k < static_cast<int>(matches.size()))
        found = matches[k];
      else if (auto literal = Named(list, segment); literal.size() == 1)
        found = literal[0];
    } else if (matches.size() == 1) {
      found = matches[0];
    } else if (matches.size() > 1) {
      Fail("duplicate object path \"" + walked + "\": " + std::to_string(matches.size()) +
           " objects have that path; say which with \"" + std::string(name) + "[k]\"");
    }
    if (!found)
      Fail("reference to nothing: no object \"" + walked + "\"" +
           (walked == path ? std::string() : " (in \"" + std::string(path) + "\")"));
    if (slash == std::string_view::npos) return *found;
    rest.remove_prefix(slash + 1);
    list = ChildrenOf(*found);
  }
}

Component& ReadContext::FindComponent(std::string_view reference) const {
  const auto colon = reference.rfind(':');
  if (colon == std::string_view::npos)
    Fail("expected \"Path:Type\", got \"" + std::string(reference) + "\"");
  GameObject& object = FindObject(reference.substr(0, colon));
  auto [typeName, k] = SplitIndex(reference.substr(colon + 1));
  const TypeRegistry::Entry* entry = registry_->Find(typeName);
  if (!entry || !entry->isComponent)
    Fail("unknown component type \"" + std::string(typeName) +
         "\" (known: " + registry_->Names(true) + ")");
  int index = k < 0 ? 0 : k;
  for (const auto& c : object.components()) {
    const Component& each = *c;
    if (each.destroying() || std::type_index(typeid(each)) != entry->type) continue;
    if (index-- == 0) return *c;
  }
  Fail("reference to nothing: \"" + std::string(reference.substr(0, colon)) + "\" has no " +
       std::string(typeName) + (k > 0 ? " number " + std::to_string(k) : std::string()));
}

Asset& ReadContext::FindAsset(std::string_view kind, std::string_view key) const {
  if (!assets_)
    Fail("no asset database to resolve {\"" + std::string(kind) + "\": \"" + std::string(key) +
         "\"}");
  try {
    return assets_->Resolve(kind, key);
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(std::string("reference to nothing: ") + e.what());
  }
}

GameObject& ReadContext::FindTemplate(std::string_view name) const {
  GameObject* root = assets_ ? assets_->FindTemplate(name) : nullptr;
  if (!root) Fail("reference to nothing: no template \"" + std::string(name) + "\"");
  return *root;
}

std::string ReadContext::Describe(const nlohmann::json& value) {
  std::string text = value.dump();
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

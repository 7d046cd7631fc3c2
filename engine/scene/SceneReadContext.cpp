/*
 * Finds scene objects by path while content is read, starting from the roots set on the context
 * and going down one name per step. Each step splits off an optional index, collects the live
 * siblings of that name and must end with exactly one object. Anything else ends in Fail, so
 * callers get a reference that needs no null check.
 */
#include "engine/scene/SceneReadContext.h"

#include <charconv>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Leaves out objects being destroyed, so they neither use up an index nor make a name ambiguous.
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

SceneReadContext& SceneReadContext::Of(ReadContext& ctx) {
  auto* scene = dynamic_cast<SceneReadContext*>(&ctx);
  if (!scene) ctx.Fail("scene objects, components and templates cannot be referred to here");
  return *scene;
}

// "Button[1]" gives ("Button", 1). Whatever does not parse in full stays a plain name with -1:
// "[1]" has no name before the bracket, "A[1x]" has leftovers, "A[-1]" is negative, and from_chars
// refuses a number too large for int.
std::pair<std::string_view, int> SceneReadContext::SplitIndex(std::string_view segment) {
  if (segment.size() < 3 || segment.back() != ']') return {segment, -1};
  const auto open = segment.rfind('[');
  if (open == std::string_view::npos || open == 0) return {segment, -1};
  int k = -1;
  const auto digits = segment.substr(open + 1, segment.size() - open - 2);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  if (ec != std::errc() || ptr != digits.data() + digits.size() || k < 0) return {segment, -1};
  return {segment.substr(0, open), k};
}

GameObject& SceneReadContext::FindObject(std::string_view path) const {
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
    // An index past the matches may be part of the name itself: a single object called "Slot[5]"
    // is then found by the whole segment.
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

}  // namespace engine

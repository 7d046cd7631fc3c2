/*
 * Draws a Dear ImGui panel over the running game in which live component fields can be seen and
 * changed. Each frame Draw() rebuilds the panel: Tree() may set selected_, and Details() then
 * shows that object and hands its components to Component(). A field makes a round trip as JSON:
 * InspectFields() writes it out of the component, Field() puts it in a widget, and EditField()
 * reads a changed value back in. Handle() has to see events before the game does, because its
 * result says whether to withhold them.
 */
#include "app/frontend/DevTools.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <typeindex>

#include "engine/assets/Content.h"
#include "engine/assets/ContentReadContext.h"
#include "engine/assets/ContentWriteContext.h"
#include "engine/assets/ContentWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace driftwood {

namespace {

using Json = nlohmann::json;

// "#RRGGBBAA" as content writes colours.
bool ParseColour(const std::string& s, float out[4]) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  // The length is checked as well because sscanf would accept a short last pair or trailing text.
  // "#FF8000FF" gives 1.0, 128/255 (about 0.502), 0.0 and 1.0; on false `out` is untouched and
  // Field() shows the value as plain text.
  if (s.size() != 9 || s[0] != '#' ||
      std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) != 4)
    return false;
  out[0] = r / 255.0f, out[1] = g / 255.0f, out[2] = b / 255.0f, out[3] = a / 255.0f;
  return true;
}

std::string ColourText(const float c[4]) {
  char text[10];
  // Adding 0.5 rounds to the nearest step, so a parsed colour is written back with the same
  // digits: 0.502 * 255 + 0.5 is about 128.5, which becomes 80. Channels must lie in 0..1 to fit
  // two digits each; the buffer holds '#', eight digits and the terminator.
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", static_cast<unsigned>(c[0] * 255.0f + 0.5f),
                static_cast<unsigned>(c[1] * 255.0f + 0.5f),
                static_cast<unsigned>(c[2] * 255.0f + 0.5f),
                static_cast<unsigned>(c[3] * 255.0f + 0.5f));
  return text;
}

// One widget for a field's JSON value; true when the player changed it.
bool Field(const std::string& name, Json& value, bool readOnly) {
  if (readOnly) ImGui::BeginDisabled();
  bool changed = false;
  const char* label = name.c_str();
  if (value.is_boolean()) {
    bool b = value.get<bool>();
    if ((changed = ImGui::Checkbox(label, &b))) value = b;
  } else if (value.is_number_integer()) {
    // Tested before is_number(), which is true for integers too; the other way round, whole
    // numbers would get the float widget and come back as floats.
    int i = value.get<int>();
    if ((changed = ImGui::InputInt(label, &i))) value = i;
  } else if (value.is_number()) {
    float f = value.get<float>();
    if ((changed = ImGui::DragFloat(label, &f, 0.05f))) value = f;
  } else if (value.is_string()) {
    std::string s = value.get<std::string>();
    float colour[4];
    if (ParseColour(s, colour)) {
      if ((changed = ImGui::ColorEdit4(label, colour))) value = ColourText(colour);
    } else {
      char buffer[512];
      std::snprintf(buffer, sizeof buffer, "%s", s.c_str());
      // Only Enter commits the text; without the flag each keystroke would count as a change and
      // send half-typed text through EditField().
      if ((changed = ImGui::InputText(label, buffer, sizeof buffer,
                                      ImGuiInputTextFlags_EnterReturnsTrue))) {
        value = std::string(buffer);
      }
    }
  } else if (value.is_array() && value.size() >= 2 && value.size() <= 4 &&
             std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
    float v[4] = {};
    for (size_t i = 0; i < value.size(); ++i) v[i] = value[i].get<float>();
    const int n = static_cast<int>(value.size());
    changed = n == 2   ? ImGui::DragFloat2(label, v, 0.05f)
              : n == 3 ? ImGui::DragFloat3(label, v, 0.05f)
                       : ImGui::DragFloat4(label, v, 0.05f);
    if (changed) {
      for (size_t i = 0; i < value.size(); ++i) value[i] = v[i];
    }
  } else {
    // References, hooks and lists: shown as content spells them.
    std::string text = value.dump();
    // 117 characters and the three dots make 120.
    if (text.size() > 120) text = text.substr(0, 117) + "...";
    ImGui::LabelText(label, "%s", text.c_str());
  }
  if (readOnly) ImGui::EndDisabled();
  return changed && !readOnly;
}

}  // namespace

std::vector<InspectedField> InspectFields(const engine::Component& c,
                                          const engine::Content& content) {
  // typeid of the reference gives the component's dynamic type, so the entry found is that of the
  // derived class.
  const auto* entry = content.registry().Find(std::type_index(typeid(c)));
  if (!entry || !entry->write || !entry->read) return {};
  const engine::ContentWriteContext live(content.registry(), &content.assets(),
                                         engine::WriteOptions{.runtimeFields = true});
  // A component written without "fields" yields an empty object, and so an empty list.
  Json values = engine::WriteComponent(c, live).value("fields", Json::object());
  std::vector<InspectedField> out;
  for (auto& [name, value] : values.items()) {
    const auto info = std::find_if(entry->fields.begin(), entry->fields.end(),
                                   [&](const engine::FieldInfo& f) { return f.name == name; });
    // A name that was written but has no entry in the field list cannot be looked up by
    // EditField(), so it is shown read-only too.
    const bool readOnly = info == entry->fields.end() || info->readOnly || info->runtime;
    out.push_back({name, std::move(value), readOnly});
  }
  return out;
}

std::string EditField(engine::Component& c, engine::Content& content, const std::string& name,
                      const Json& value) {
  const auto* entry = content.registry().Find(std::type_index(typeid(c)));
  if (!entry || !entry->read) return "an undescribed component has no fields to edit";
  const auto info = std::find_if(entry->fields.begin(), entry->fields.end(),
                                 [&](const engine::FieldInfo& f) { return f.name == name; });
  if (info == entry->fields.end()) return entry->name + " has no field \"" + name + "\"";
  if (info->readOnly || info->runtime) return name + " is shown, not edited";
  try {
    // Errors thrown from here on, by read() or by the deferred work, become the returned text
    // instead of ending the frame.
    engine::ContentReadContext ctx("inspector", content.registry(), &content.assets());
    std::vector<engine::GameObject*> roots;
    for (engine::Transform* t : c.gameObject().scene().roots()) roots.push_back(&t->gameObject());
    ctx.SetRoots(std::move(roots));
    // The braces build an object with one key, such as {"speed": 2.5}, so read() is given the
    // edited field and no other.
    entry->read(entry->fromComponent(c), Json{{name, value}}, ctx);
    // Has to follow read(), which may have queued work in the context; the context ends with this
    // block.
    ctx.RunDeferred();
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

DevTools::DevTools(SDL_Window* window, SDL_GLContext context) {
  IMGUI_CHECKVERSION();
  // The context must exist before the two back ends are set up, and the destructor takes them down
  // in reverse. The window and its GL context have to outlive this object.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the player's folder
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 300 es");
}

DevTools::~DevTools() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DevTools::Handle(const SDL_Event& e) {
  // Key repeats are ignored, or holding F1 would flicker the panel open and shut.
  if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F1 && !e.key.repeat) {
    open_ = !open_;
    return true;
  }
  if (!open_) return false;
  // While the panel is open ImGui is given every event, including those the game gets as well; the
  // result below only decides whether the game is left out.
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  const bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                     e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEWHEEL;
  const bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DevTools::Tree(engine::Transform& node) {
  engine::GameObject& object = node.gameObject();
  if (object.destroying()) return;
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (node.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (&object == selected_) flags |= ImGuiTreeNodeFlags_Selected;
  // Greys out inactive objects. The push here and the pop below test the same state, so the style
  // stack stays balanced.
  if (!object.activeInHierarchy())
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(140, 140, 140, 255));
  // The object's address is the widget id, so objects with equal names stay apart, and the "%s"
  // keeps a '%' in a name from being read as a format.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow only folds or unfolds the node; it does not move the selection.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
  if (open) {
    for (engine::Transform* child : node.children()) Tree(*child);
    ImGui::TreePop();
  }
}

void DevTools::Component(engine::Component& c, engine::Content& content, int index) {
  const auto* entry = content.registry().Find(std::type_index(typeid(c)));
  // Components share labels such as "enabled"; the index gives each its own id scope, so that
  // their widgets do not act as one.
  ImGui::PushID(index);
  const std::string title = entry ? entry->name : std::string("(undescribed component)");
  if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    bool enabled = c.enabled();
    if (ImGui::Checkbox("enabled", &enabled)) c.SetEnabled(enabled);
    for (InspectedField& field : InspectFields(c, content)) {
      // Field() changes only the JSON copy and EditField() applies it. The copy is made afresh
      // each frame, so a refused edit falls back to the live value.
      if (Field(field.name, field.value, field.readOnly))
        error_ = EditField(c, content, field.name, field.value);
    }
  }
  ImGui::PopID();
}

void DevTools::Details(engine::Content& content) {
  // Needs a selection; Draw() checks for one before calling.
  engine::GameObject& o = *selected_;
  ImGui::Text("%s", o.name().c_str());
  bool active = o.activeSelf();
  if (ImGui::Checkbox("active", &active)) o.SetActive(active);
  ImGui::SameLine();
  ImGui::TextDisabled("tag %s, layer %d", o.tag().c_str(), o.layer());
  engine::Transform& t = o.transform();
  engine::Vec3 p = t.localPosition(), r = t.localEulerAngles(), s = t.localScale();
  // The widget writes three floats starting at x, so it relies on x, y and z lying next to each
  // other in Vec3.
  if (ImGui::DragFloat3("position", &p.x, 0.05f)) t.SetLocalPosition(p);
  if (ImGui::DragFloat3("rotation", &r.x, 0.5f)) t.SetLocalEulerAngles(r);
  if (ImGui::DragFloat3("scale", &s.x, 0.01f)) t.SetLocalScale(s);
  int index = 0;
  for (const auto& c : o.components()) {
    if (!c->destroying()) Component(*c, content, index++);
  }
  // Stays visible until the next edit replaces it; an edit that succeeds returns an empty text and
  // so clears it.
  if (!error_.empty()) ImGui::TextColored(ImVec4(1, 0.4f, 0.3f, 1), "%s", error_.c_str());
}

void DevTools::Draw(engine::Scene& scene, engine::Content& content, double frameSeconds,
                    int drawCalls) {
  // A running average, kept up while the panel is closed so that it is current on opening. Each
  // frame counts for a twentieth: at 16 ms, one 36 ms frame moves it to 15.2 + 1.8 = 17 ms.
  averageMs_ = averageMs_ * 0.95 + frameSeconds * 1000.0 * 0.05;
  if (!open_) return;
  // The selection is a plain pointer: drop it once its object is gone.
  bool alive = false;
  // Compares addresses only, since selected_ may already dangle here and must not be read through.
  for (engine::GameObject* o : scene.objects()) alive |= o == selected_;
  if (!alive) selected_ = nullptr;

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // With no ini file to restore a layout from, this position and size apply at each start, and the
  // player can move the window from there.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(420, 600), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector (F1)")) {
    ImGui::Text("%.2f ms a frame (%.0f fps), %d draw calls, %zu objects", averageMs_,
                averageMs_ > 0 ? 1000.0 / averageMs_ : 0.0, drawCalls, scene.objectCount());
    ImGui::Separator();
    // The tree gets 40 percent of the height left, and the zero size of "details" below takes the
    // rest.
    if (ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true)) {
      for (engine::Transform* root : scene.roots()) Tree(*root);
    }
    // EndChild() and End() are due whatever the matching Begin returned, so they stand outside the
    // if.
    ImGui::EndChild();
    if (ImGui::BeginChild("details", ImVec2(0, 0), true)) {
      if (selected_) {
        Details(content);
      } else {
        ImGui::TextDisabled("Select an object in the tree.");
      }
    }
    ImGui::EndChild();
  }
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace driftwood

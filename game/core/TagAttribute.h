#pragma once
// Marks a string field whose value is a tag name, picked from the project's tags
// in the authoring tool. No effect while the game runs. Attached in a class's
// field table: engine::FieldAttribute{"targetTag", TagAttribute{}}.

struct TagAttribute {
  bool UseDefaultTagFieldDrawer = false;
};

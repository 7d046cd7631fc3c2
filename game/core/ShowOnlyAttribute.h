#pragma once
// Marks a field that the authoring tool shows without letting it be edited. No
// effect while the game runs. Attached in a class's field table:
// engine::FieldAttribute{"buildObjectsLength", ShowOnlyAttribute{}}.

struct ShowOnlyAttribute {};

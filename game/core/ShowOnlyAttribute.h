#pragma once
// Marks a field that the authoring tool shows without letting it be edited
// (TypeRegistry's field list says readOnly). No effect while the game runs. Attached in a class's
// field table: engine::FieldAttribute{"buildObjectsLength", ShowOnlyAttribute{}}.

#include "engine/reflect/FieldAttribute.h"

struct ShowOnlyAttribute : engine::ReadOnlyField {};

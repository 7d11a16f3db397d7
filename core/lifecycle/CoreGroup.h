#pragma once
// Designer-tool attributes: inspector layout only. The running game reads
// none of them; they are kept as plain records so tools and field tables can
// carry them beside a field.
#include <string>

namespace QEL::Core::Attributes {

enum class CoreGroups { Properties = 0, Debug = 1 };

enum class CoreGroupChildType { None = 0, Box = 1, Foldout = 2, Horizontal = 3, Button = 4, ButtonInBox = 5 };

// The name of a child type ("Box"), used when a group names no child.
const char* ToString(CoreGroupChildType type);

struct CoreGroup {
    CoreGroups coreGroup = CoreGroups::Properties;
    CoreGroupChildType childType = CoreGroupChildType::None;
    std::string childName;  // the child type's name when given empty
    int order = 0;
    int childOrder = 0;
    bool expanded = false;

    CoreGroup(CoreGroups group, bool expanded = false, int order = 0);
    CoreGroup(CoreGroups group, CoreGroupChildType childType, std::string childName, bool expanded = false,
              int order = 0, int childOrder = 0);
};

// Names the method that selects a list item in the inspector.
struct ListItemSelectorAttribute {
    std::string SetSelectedMethod;
};

// A marker with no fields.
struct SealedMethodAttribute {};

}  // namespace QEL::Core::Attributes

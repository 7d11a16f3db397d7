/*
 * Builds the inspector group records and supplies the text names of their child types. Both
 * constructors take the default child name from ToString, so a group made without a child is named
 * "None".
 */
#include "core/lifecycle/CoreGroup.h"

#include <utility>

namespace QEL::Core::Attributes {

const char* ToString(CoreGroupChildType type) {
    switch (type) {
        case CoreGroupChildType::None:
            return "None";
        case CoreGroupChildType::Box:
            return "Box";
        case CoreGroupChildType::Foldout:
            return "Foldout";
        case CoreGroupChildType::Horizontal:
            return "Horizontal";
        case CoreGroupChildType::Button:
            return "Button";
        case CoreGroupChildType::ButtonInBox:
            return "ButtonInBox";
    }
    // Reached only by a value outside the enumerators, such as one cast from 9; the result is
    // empty text, not null.
    return "";
}

CoreGroup::CoreGroup(CoreGroups group, bool expanded, int order)
    : coreGroup(group), childName(ToString(CoreGroupChildType::None)), order(order), expanded(expanded) {}

// In the initialisers childName means the parameter: Box with an empty name stores "Box", while a
// given name is moved in.
CoreGroup::CoreGroup(CoreGroups group, CoreGroupChildType childType, std::string childName, bool expanded,
                     int order, int childOrder)
    : coreGroup(group),
      childType(childType),
      childName(childName.empty() ? ToString(childType) : std::move(childName)),
      order(order),
      childOrder(childOrder),
      expanded(expanded) {}

}  // namespace QEL::Core::Attributes

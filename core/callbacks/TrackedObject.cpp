/*
 * Builds the text form of a tracked item, reading the engine object only while its liveness still
 * has a target.
 */
#include "core/callbacks/TrackedObject.h"

#include <sstream>

#include "core/util/TypeName.h"

namespace QEL::Core::Callbacks {

std::string TrackedObject::ToString() const {
    if (_liveness) return _liveness->target ? _object->ToString() : std::string("null");
    if (!_address) return "null";
    std::ostringstream text;
    if (_type) text << Util::SimpleTypeName(*_type);
    text << "@" << _address;
    return text.str();
}

}  // namespace QEL::Core::Callbacks

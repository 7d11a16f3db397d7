#pragma once
// Something stored with the version it was written for.
#include <string>

namespace QEL::Core::Util {

class IVersioned {
public:
    virtual ~IVersioned() = default;
    virtual const std::string& GetVersion() const = 0;
    virtual bool IsMatchingVersion() const = 0;
};

}  // namespace QEL::Core::Util

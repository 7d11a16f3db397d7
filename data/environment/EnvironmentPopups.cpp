/*
 * Keeps the popup slots in one process-wide table; clearing empties it in place.
 */
#include "data/environment/EnvironmentPopups.h"

namespace TARN::Environment {

EnvironmentPopups& EnvironmentPopups::Get() {
    static EnvironmentPopups popups;
    return popups;
}

void EnvironmentPopups::Clear() { Get() = EnvironmentPopups{}; }

}  // namespace TARN::Environment

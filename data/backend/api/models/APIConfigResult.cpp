/*
 * Formats one environment as four labelled lines for a console that understands colour tags; the
 * maintenance flags stay out.
 */
#include "data/backend/api/models/APIConfigResult.h"

namespace TARN {

std::string APIEnvironment::ToString() const {
    return "<color=yellow>Key:</color> " + key + "\n<color=yellow>URL:</color> " + url +
           "\n<color=yellow>Login URL:</color> " + loginUrl + "\n" + "<color=yellow>Version:</color> " +
           std::to_string(version);
}

}  // namespace TARN

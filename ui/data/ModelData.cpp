/*
 * Lists the skill models' names in stored order, duplicates included, and passes a link's address
 * to URLHelper.
 */
#include "ui/data/ModelData.h"

#include "core/util/URLHelper.h"

namespace TARN::UI {

std::vector<std::string> ModelData::TextKeys() const {
    std::vector<std::string> keys;
    for (const ModelItem& m : Models) keys.push_back(m.Name);
    return keys;
}

bool ExternalLink::Open() const {
    return URLHelper::OpenURL(Url);
}

}  // namespace TARN::UI

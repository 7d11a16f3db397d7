/*
 * Reads the unlock lists from JSON text or a file and writes them back as JSON, with the field
 * table in the header deciding which keys take part.
 */
#include "characters/look/VidAdurConfigOptions.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/kernel/FieldTable.h"

namespace TARN::Character::DudAzezi {

std::shared_ptr<VidAdurConfigOptions> VidAdurConfigOptions::Create(const std::string& json) {
    // Parsing runs with exceptions off, so malformed text and valid JSON of another kind, such as
    // an array, end in the same runtime_error.
    const Engine::Json parsed = Engine::Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw std::runtime_error("invalid Json. Cannot convert to VidAdurConfigOptions");
    auto options = std::make_shared<VidAdurConfigOptions>();
    Engine::FromJson(parsed, *options);
    return options;
}

std::shared_ptr<VidAdurConfigOptions> VidAdurConfigOptions::CreateFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + " not found - cannot Load VidAdurConfigOptions");
    std::ostringstream text;
    text << in.rdbuf();
    return Create(text.str());
}

std::string VidAdurConfigOptions::GetJSON() const {
    return Engine::ToJson(*this).dump(4);
}

}  // namespace TARN::Character::DudAzezi

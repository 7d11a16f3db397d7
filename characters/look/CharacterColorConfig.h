#pragma once
// The colour table of the VurAvur look, read once from the resource text
// "Colors": per country its colour codes, the hair colours and the skin
// colours (see the content generator for the values).
//
// Codes come from the backend, so a code the table lacks must not stop an
// avatar half-dressed: it is logged as a warning and the table's first code
// (Color_01 of that country, Skin_01) stands in. A missing or unreadable
// resource is a set-up error and throws, on every use.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "characters/look/VidAdurCountry.h"
#include "engine/kernel/Color.h"

namespace TARN::Settings {

class CharacterColorConfig {
public:
    static constexpr const char* CONFIG_NAME = "Colors";
    static constexpr const char* DEFAULT_COLOR_CODE = "Color_01";
    static constexpr const char* DEFAULT_SKIN_CODE = "Skin_01";

    // The colour of `colorCode` in the country's table, alpha 1.
    static Engine::Color GetCountryColor(DudAzezi::VidAdurCountry country, std::string_view colorCode);
    // The colour of a skin code, alpha 1.
    static Engine::Color GetSkinColor(std::string_view colorCode);

    // A colour code of ARG's table (all countries share the codes) / a skin
    // code, drawn uniformly with the engine's generator.
    static std::string GetRandomCountryColorCode();
    static std::string GetRandomSkinColorCode();

    // The member `key` of `token` as a colour; throws std::runtime_error
    // "Couldn't find key:<key> for json object:<path>" when it is missing.
    static Engine::Color GetJsonObjectValue(const nlohmann::json& token, std::string_view key,
                                            std::string_view pathForMessages);

    // Forgets the loaded table, so the next use reads the resource again (tests).
    static void Reset();

private:
    static const nlohmann::json& Table();
};

}  // namespace TARN::Settings

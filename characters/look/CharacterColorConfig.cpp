/*
 * Looks colours up in a JSON table that is loaded on first use and then held in static state.
 * Lookups go through Table, which either returns that table or throws the remembered error. The
 * getters by code walk down with Member, log a warning for an unknown code and fall back step by
 * step, while the random getters pick a key from the same table.
 */
#include "characters/look/CharacterColorConfig.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Resources.h"

namespace TARN::Settings {
namespace {

struct LoadedTable {
    bool attempted = false;
    std::optional<std::string> failure;  // the error every use raises once loading failed
    nlohmann::json table;
};

LoadedTable& State() {
    static LoadedTable state;
    return state;
}

// A missing or non-numeric channel counts as 0, so an entry with just r = 1 becomes pure red.
Engine::Color ToColor(const nlohmann::json& c) {
    auto channel = [&c](const char* name) {
        const auto it = c.find(name);
        return it != c.end() && it->is_number() ? it->get<float>() : 0.0f;
    };
    // Alpha is read as 1: the table's alpha is not a look setting.
    return Engine::Color{channel("r"), channel("g"), channel("b"), 1.0f};
}

// The member as a reference into the table; an empty object when missing.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key) {
    // Static, so the returned reference stays valid; lookups can be chained through missing levels
    // and simply end at an empty object.
    static const nlohmann::json empty = nlohmann::json::object();
    if (!object.is_object()) return empty;
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

std::string RandomMember(const nlohmann::json& object) {
    if (!object.is_object() || object.empty()) return {};
    // The upper bound has to be exclusive: a pick equal to size would advance to end(), which has
    // no key.
    const int pick = Engine::Random::Range(0, static_cast<int>(object.size()));
    auto it = object.begin();
    std::advance(it, pick);
    return it.key();
}

}  // namespace

const nlohmann::json& CharacterColorConfig::Table() {
    LoadedTable& s = State();
    if (!s.attempted) {
        // Set before reading, so a failed load is not tried again until Reset.
        s.attempted = true;
        const std::optional<std::string> text = Engine::Resources::ReadText(CONFIG_NAME);
        if (!text) {
            s.failure = "Color file:Colors not found in resources.";
        } else {
            // Exceptions are switched off for the parse, so bad text comes back as a discarded
            // value and is recorded in failure like a missing resource.
            nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object())
                s.failure = "Couldn't parse file:Colors as a json object from resources.";
            else
                s.table = std::move(parsed);
        }
    }
    if (s.failure) throw std::runtime_error(*s.failure);
    return s.table;
}

// References into the old table, such as those Member returned, are invalid afterwards.
void CharacterColorConfig::Reset() {
    State() = LoadedTable{};
}

Engine::Color CharacterColorConfig::GetJsonObjectValue(const nlohmann::json& token, std::string_view key,
                                                       std::string_view pathForMessages) {
    const auto it = token.is_object() ? token.find(key) : token.end();
    if (!token.is_object() || it == token.end() || !it->is_object())
        throw std::runtime_error("Couldn't find key:" + std::string(key) +
                                 " for json object:" + std::string(pathForMessages));
    return ToColor(*it);
}

// An unknown country becomes the first entry of kVidAdurCountryCodes, an unknown colour becomes
// Color_01 of whichever country is then in use, and white is returned when that code is absent
// too. If the first country is missing as well, Member yields an empty table and the result is
// white.
Engine::Color CharacterColorConfig::GetCountryColor(DudAzezi::VidAdurCountry country,
                                                    std::string_view colorCode) {
    const nlohmann::json& countries = Member(Table(), "countries");
    std::string code(DudAzezi::CountryCode(country));
    if (!countries.contains(code)) {
        Engine::Log::Warning("No colours for country " + (code.empty() ? std::string("?") : code) +
                             "; using " + std::string(DudAzezi::kVidAdurCountryCodes[0]));
        code = std::string(DudAzezi::kVidAdurCountryCodes[0]);
    }
    const nlohmann::json& table = Member(countries, code);
    const std::string path = "countries." + code;
    // An entry that is not an object, or is an empty one, counts as unknown here.
    if (!Member(table, colorCode).empty()) return GetJsonObjectValue(table, colorCode, path);
    Engine::Log::Warning("Unknown colour code '" + std::string(colorCode) + "' for " + code + "; using " +
                         DEFAULT_COLOR_CODE);
    if (table.contains(DEFAULT_COLOR_CODE)) return GetJsonObjectValue(table, DEFAULT_COLOR_CODE, path);
    return Engine::Color::white();
}

Engine::Color CharacterColorConfig::GetSkinColor(std::string_view colorCode) {
    const nlohmann::json& skin = Member(Table(), "skin");
    if (!Member(skin, colorCode).empty()) return GetJsonObjectValue(skin, colorCode, "skin");
    Engine::Log::Warning("Unknown skin code '" + std::string(colorCode) + "'; using " + DEFAULT_SKIN_CODE);
    if (skin.contains(DEFAULT_SKIN_CODE)) return GetJsonObjectValue(skin, DEFAULT_SKIN_CODE, "skin");
    return Engine::Color::white();
}

std::string CharacterColorConfig::GetRandomCountryColorCode() {
    const nlohmann::json& countries = Member(Table(), "countries");
    const std::string first(DudAzezi::kVidAdurCountryCodes[0]);
    // Keys are drawn from the first country alone, so a code found just in another country is not
    // picked.
    const std::string code = RandomMember(Member(countries, first));
    return code.empty() ? std::string(DEFAULT_COLOR_CODE) : code;
}

std::string CharacterColorConfig::GetRandomSkinColorCode() {
    const std::string code = RandomMember(Member(Table(), "skin"));
    return code.empty() ? std::string(DEFAULT_SKIN_CODE) : code;
}

}  // namespace TARN::Settings

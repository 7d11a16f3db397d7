/*
 * Converts between country values and codes by using the enum value as an index into
 * kVidAdurCountryCodes, so the enum and the array must keep the same order and length.
 */
#include "characters/look/VidAdurCountry.h"

namespace TARN::DudAzezi {

// The range check covers values cast from an arbitrary int: 32 or -1 gives an empty view instead
// of reading outside the array.
std::string_view CountryCode(VidAdurCountry country) {
    const int i = static_cast<int>(country);
    return i >= 0 && i < VidAdurCountryCount ? kVidAdurCountryCodes[static_cast<std::size_t>(i)]
                                             : std::string_view();
}

// The comparison is case-sensitive, so "arg" gives none.
std::optional<VidAdurCountry> ParseCountry(std::string_view code) {
    for (int i = 0; i < VidAdurCountryCount; ++i)
        if (kVidAdurCountryCodes[static_cast<std::size_t>(i)] == code) return static_cast<VidAdurCountry>(i);
    return std::nullopt;
}

}  // namespace TARN::DudAzezi

const std::vector<std::pair<TARN::DudAzezi::VidAdurCountry, std::string_view>>&
Engine::EnumNames<TARN::DudAzezi::VidAdurCountry>::Get() {
    static const auto names = [] {
        std::vector<std::pair<TARN::DudAzezi::VidAdurCountry, std::string_view>> out;
        for (int i = 0; i < TARN::DudAzezi::VidAdurCountryCount; ++i)
            out.emplace_back(static_cast<TARN::DudAzezi::VidAdurCountry>(i),
                             TARN::DudAzezi::kVidAdurCountryCodes[static_cast<std::size_t>(i)]);
        return out;
    }();
    return names;
}

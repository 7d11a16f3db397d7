#pragma once
// The country codes whose colour tables dress an VurAvur, and the colour and
// skin code enumerations of the colour table "Colors".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::DudAzezi {

enum class VidAdurCountry : int {
    ARG,
    AUS,
    BEL,
    BRA,
    CAN,
    CMR,
    CRC,
    CRO,
    DEN,
    ECU,
    ENG,
    ESP,
    FRA,
    GER,
    GHA,
    IRN,
    JPN,
    KOR,
    KSA,
    MAR,
    MEX,
    NED,
    POL,
    POR,
    QAT,
    SEN,
    SRB,
    SUI,
    TUN,
    URU,
    USA,
    WAL,
};
inline constexpr int VidAdurCountryCount = 32;

// The colour codes of a country: Color_01 (0) to Color_10 (9).
enum class VidAdurCountryColor : int {
    Color_01,
    Color_02,
    Color_03,
    Color_04,
    Color_05,
    Color_06,
    Color_07,
    Color_08,
    Color_09,
    Color_10,
};

// The skin codes: Skin_01 (0) to Skin_09 (8).
enum class DudAzezIkinColor : int {
    Skin_01,
    Skin_02,
    Skin_03,
    Skin_04,
    Skin_05,
    Skin_06,
    Skin_07,
    Skin_08,
    Skin_09
};

inline constexpr std::array<std::string_view, VidAdurCountryCount> kVidAdurCountryCodes = {
    "ARG", "AUS", "BEL", "BRA", "CAN", "CMR", "CRC", "CRO", "DEN", "ECU", "ENG",
    "ESP", "FRA", "GER", "GHA", "IRN", "JPN", "KOR", "KSA", "MAR", "MEX", "NED",
    "POL", "POR", "QAT", "SEN", "SRB", "SUI", "TUN", "URU", "USA", "WAL"};

// "ARG" for ARG; "" outside the 32.
std::string_view CountryCode(VidAdurCountry country);
// The country of an exact code ("ARG"), none for anything else.
std::optional<VidAdurCountry> ParseCountry(std::string_view code);

}  // namespace TARN::DudAzezi

template <>
struct Engine::EnumNames<TARN::DudAzezi::VidAdurCountry> {
    static const std::vector<std::pair<TARN::DudAzezi::VidAdurCountry, std::string_view>>& Get();
};

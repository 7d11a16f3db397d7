#include "assetgen/characters/ColorTableWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace TARN::AssetGen {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

nlohmann::ordered_json ToJson(Rgb c) {
    auto round = [](float v) { return std::clamp(static_cast<int>(v * 1000.0f + 0.5f), 0, 1000) / 1000.0; };
    return {{"r", round(c.r)}, {"g", round(c.g)}, {"b", round(c.b)}, {"a", 1.0}};
}

std::string Code(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s_%02d", prefix, n);
    return text;
}

// Team colours per country code, in the order of the country enumeration.
struct Team {
    const char* code;
    Rgb primary, secondary, accent;
};
constexpr Rgb kWhite{0.95f, 0.95f, 0.95f}, kBlack{0.08f, 0.08f, 0.1f}, kRed{0.85f, 0.1f, 0.12f},
    kBlue{0.1f, 0.25f, 0.75f}, kSky{0.45f, 0.7f, 0.95f}, kGreen{0.05f, 0.55f, 0.25f},
    kYellow{0.98f, 0.82f, 0.1f}, kOrange{0.98f, 0.5f, 0.1f}, kNavy{0.06f, 0.1f, 0.35f},
    kMaroon{0.5f, 0.05f, 0.15f};
constexpr Team kTeams[] = {
    {"ARG", kSky, kWhite, kYellow},   {"AUS", kYellow, kGreen, kNavy},  {"BEL", kRed, kBlack, kYellow},
    {"BRA", kYellow, kGreen, kBlue},  {"CAN", kRed, kWhite, kBlack},    {"CMR", kGreen, kRed, kYellow},
    {"CRC", kRed, kBlue, kWhite},     {"CRO", kRed, kWhite, kBlue},     {"DEN", kRed, kWhite, kBlack},
    {"ECU", kYellow, kBlue, kRed},    {"ENG", kWhite, kNavy, kRed},     {"ESP", kRed, kYellow, kNavy},
    {"FRA", kBlue, kWhite, kRed},     {"GER", kWhite, kBlack, kRed},    {"GHA", kWhite, kBlack, kYellow},
    {"IRN", kWhite, kGreen, kRed},    {"JPN", kBlue, kWhite, kRed},     {"KOR", kRed, kBlack, kBlue},
    {"KSA", kGreen, kWhite, kYellow}, {"MAR", kRed, kGreen, kWhite},    {"MEX", kGreen, kWhite, kRed},
    {"NED", kOrange, kNavy, kWhite},  {"POL", kWhite, kRed, kBlack},    {"POR", kMaroon, kGreen, kYellow},
    {"QAT", kMaroon, kWhite, kBlack}, {"SEN", kWhite, kGreen, kYellow}, {"SRB", kRed, kBlue, kWhite},
    {"SUI", kRed, kWhite, kBlack},    {"TUN", kWhite, kRed, kBlack},    {"URU", kSky, kBlack, kWhite},
    {"USA", kWhite, kNavy, kRed},     {"WAL", kRed, kGreen, kWhite},
};

}  // namespace

nlohmann::ordered_json BuildColorTable() {
    nlohmann::ordered_json table;
    auto& countries = table["countries"];
    for (const Team& t : kTeams) {
        const Rgb colours[10] = {t.primary,
                                 t.secondary,
                                 t.accent,
                                 kWhite,
                                 kBlack,
                                 Mix(t.primary, kBlack, 0.35f),
                                 Mix(t.primary, kWhite, 0.4f),
                                 Mix(t.secondary, kBlack, 0.35f),
                                 Mix(t.accent, kWhite, 0.3f),
                                 Mix(t.primary, t.secondary, 0.5f)};
        auto& entry = countries[t.code];
        for (int i = 0; i < 10; ++i) entry[Code("Color", i + 1)] = ToJson(colours[i]);
    }
    const Rgb hair[10] = {{0.08f, 0.06f, 0.05f}, {0.3f, 0.18f, 0.1f}, {0.55f, 0.35f, 0.18f},
                          {0.85f, 0.7f, 0.4f},   {0.6f, 0.2f, 0.08f}, {0.7f, 0.7f, 0.7f},
                          {0.15f, 0.15f, 0.2f},  {0.9f, 0.3f, 0.6f},  {0.2f, 0.5f, 0.9f},
                          {0.4f, 0.8f, 0.3f}};
    for (int i = 0; i < 10; ++i) table["hair"][Code("Color", i + 1)] = ToJson(hair[i]);
    const Rgb skin[9] = {{0.98f, 0.85f, 0.74f}, {0.94f, 0.76f, 0.62f}, {0.87f, 0.67f, 0.52f},
                         {0.78f, 0.57f, 0.42f}, {0.66f, 0.46f, 0.32f}, {0.55f, 0.37f, 0.25f},
                         {0.44f, 0.29f, 0.19f}, {0.34f, 0.22f, 0.15f}, {0.25f, 0.16f, 0.11f}};
    for (int i = 0; i < 9; ++i) table["skin"][Code("Skin", i + 1)] = ToJson(skin[i]);
    return table;
}

bool WriteColorTable(const std::filesystem::path& contentFolder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(contentFolder, ec);
    const auto path = contentFolder / "Colors.json";
    const auto temp = contentFolder / "Colors.json.part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << BuildColorTable().dump(1);
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace TARN::AssetGen

#pragma once
// Writes the colour table resource "Colors" (Colors.json in the packaged data
// folder): "countries" with ten colour codes per country, "hair" and "skin".
// Each country's codes start from its team colours, so a squad of one
// country reads as one side.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace TARN::AssetGen {

nlohmann::ordered_json BuildColorTable();

// False with `error` on failure.
bool WriteColorTable(const std::filesystem::path& contentFolder, std::string& error);

}  // namespace TARN::AssetGen

#pragma once
// The end-of-match statistics record as text: the JSON the backend receives
// in the tournament record (members in record order, a value no tracker
// supplied as -1), and the file a headless run leaves behind.
#include <filesystem>
#include <string>

namespace TARN {
struct TARNStatisticsResult;
}

namespace TARN::Scripts::Statistics {

// The record as JSON text: compact by default, indented by `indent` spaces
// for people and log lines.
std::string StatisticsRecordJson(const TARN::TARNStatisticsResult& record, int indent = -1);

// Writes the record, indented, as the whole file at `file` (its folder is
// created when missing); the old file stays as it was on failure. Returns
// the error text, empty on success.
std::string WriteStatisticsRecord(const TARN::TARNStatisticsResult& record,
                                  const std::filesystem::path& file);

}  // namespace TARN::Scripts::Statistics

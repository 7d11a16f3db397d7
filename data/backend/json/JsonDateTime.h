#pragma once
// Date-times that the backend sends as ISO 8601 text ("2024-03-01T08:15:00Z",
// "2024-03-01T10:15:00.250+02:00"). They are kept as a UTC time point; text
// without an offset is taken as UTC, which is what the backend writes.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace TARN::Json {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// "YYYY-MM-DD", optionally followed by "T" (or a space) and "hh:mm[:ss[.fff]]"
// and "Z" or an offset "+hh:mm" / "+hhmm". Nothing for anything else.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

// "YYYY-MM-DDThh:mm:ssZ", with ".fff" when the time has milliseconds.
std::string FormatIsoDateTime(DateTime time);

}  // namespace TARN::Json

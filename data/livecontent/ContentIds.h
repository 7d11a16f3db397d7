#pragma once
// Rules for the names that arrive from the backend and become file names
// here: skill ids, bundle ids, bundle names. A name is used on disk only
// when it passes IsSafeContentId, and even then only through
// FileUtil::SafeJoin, so a hostile list can neither leave its folder nor
// hide a file behind control characters.
#include <string>
#include <string_view>

namespace TARN::LiveContent {

// 1 to 128 characters of [A-Za-z0-9_.-], not starting with '.' (no hidden
// files, no "." or ".."). Every id the game ships with passes.
bool IsSafeContentId(std::string_view id);

// ASCII lower case: ids and environment keys are ASCII, and a locale-aware
// mapping would turn "I" into a dotless i on some systems.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// The id quoted and escaped for a log line (it may hold anything).
std::string QuoteForLog(std::string_view text);

}  // namespace TARN::LiveContent

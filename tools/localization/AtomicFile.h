#pragma once
// Writes a whole file through "<path>.tmp" and a rename, so a failed write
// never leaves a half-written table or translation file behind.
#include <filesystem>
#include <string>

namespace TARN::Localization {

// False with `error` filled when the file could not be written; the old
// file, if any, is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error);

// The whole file, or false with `error` filled.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace TARN::Localization

/*
 * Replaces a file by way of a temporary sibling and reads a file into a string; both report
 * failure through a false return and a message in `error`.
 */
#include "tools/localization/AtomicFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace TARN::Localization {

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::filesystem::path temp = path;
    // The suffix goes on the full name, so a.json is written as a.json.tmp in the same directory
    // and the rename stays within it.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails only now still shows in the stream
        // state tested next.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            error = "Cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "Cannot replace " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read " + path.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "Cannot read " + path.string();
        return false;
    }
    return true;
}

}  // namespace TARN::Localization

#pragma once
// A file kept open that only grows, for a document that is rewritten at its
// end: each write replaces the last few bytes (a closing bracket, say) with
// new content that ends the same way, in one system call, so the file is a
// whole document after every write and nothing already on disk is written
// again. Opening makes the file through a temporary file and a rename, as
// FileSystem::WriteFileAtomic does; nothing is flushed to disk.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/FileSystem.h"

namespace Engine {

class GrowingFile {
public:
    GrowingFile() = default;
    ~GrowingFile();
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;

    // Makes the file at path (replacing any) with `content` and keeps it
    // open. The folder must exist.
    FileWriteResult Open(const std::filesystem::path& path, std::string_view content);
    // Writes bytes at offset; the bytes must reach at least the end of what
    // the file holds, so no old byte is left after them.
    FileWriteResult WriteAt(std::uint64_t offset, std::string_view bytes);
    void Close();
    bool IsOpen() const { return _fd >= 0; }

private:
    std::filesystem::path _path;
    int _fd = -1;
};

}  // namespace Engine

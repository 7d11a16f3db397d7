/*
 * Creates a file through an atomic write, then holds a plain descriptor on it for positioned
 * writes at offsets the caller tracks.
 */
#include "engine/base/GrowingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

GrowingFile::~GrowingFile() {
    Close();
}

FileWriteResult GrowingFile::Open(const std::filesystem::path& path, std::string_view content) {
    Close();
    FileWriteResult made =
        FileSystem::WriteFileAtomic(path, content, FileSystem::WriteDurability::UntilProcessEnd);
    if (!made) return made;
    // Opened only after the atomic write has renamed its file into place; a descriptor taken
    // earlier would refer to the file that was replaced.
    _fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (_fd < 0) return {"cannot open " + path.string() + ": " + std::strerror(errno)};
    _path = path;
    return {};
}

FileWriteResult GrowingFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    if (_fd < 0) return {"the file is not open"};
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    auto at = static_cast<off_t>(offset);
    while (left > 0) {
        // pwrite may take fewer bytes than asked: if 60 of 100 go out, the next pass sends the
        // other 40 at an offset 60 higher.
        const ssize_t n = ::pwrite(_fd, data, left, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {"cannot write " + _path.string() + ": " + std::strerror(errno)};
        }
        data += n;
        left -= static_cast<std::size_t>(n);
        at += n;
    }
    return {};
}

void GrowingFile::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace Engine

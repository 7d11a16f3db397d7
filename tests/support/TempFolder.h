#pragma once
// A fresh folder under the system temp directory, deleted with everything
// in it when the object goes away.
#include <filesystem>
#include <string_view>

namespace TestSupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport

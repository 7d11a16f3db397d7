#pragma once
// One asset bundle of the backend's bundle list.
#include <cstdint>
#include <string>

namespace TARN {

struct DownloadableContentResult {
    std::string checksum;  // lower-case hex SHA-256 of the file
    std::string id;
    std::string path;       // download URL
    std::int32_t size = 0;  // bytes

    static void DescribeJson(auto& t) {
        t.Field("checksum", &DownloadableContentResult::checksum)
            .Field("id", &DownloadableContentResult::id)
            .Field("path", &DownloadableContentResult::path)
            .Field("size", &DownloadableContentResult::size);
    }
};

}  // namespace TARN

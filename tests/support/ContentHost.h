#pragma once
// A content host for download tests: serves the files of a folder over a
// LoopbackServer (GET "/<relative path>") and writes manifest entries for
// them the way the backend lists content: "checksum" (lower-case hex
// SHA-256), "id", "path" (the download URL) and "size".
//
// Routes and scripts set on Server() take precedence over the files, so a
// test can make one file fail, stall or drop while the others are served.
#include "tests/support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

struct ManifestEntry {
    std::string checksum;
    std::string id;
    std::string path;  // the URL the file is downloaded from
    std::int64_t size = 0;

    nlohmann::ordered_json ToJson() const;  // members in the order above
};

class ContentHost {
public:
    explicit ContentHost(std::filesystem::path folder, LoopbackServer::Options options = {});

    LoopbackServer& Server() { return _server; }
    const std::filesystem::path& Folder() const { return _folder; }
    // The URL of a file under the folder, e.g. Url("Bundles/x.assetBundle").
    std::string Url(std::string_view relativePath) const;

    // Writes (or replaces) a file under the folder, creating its parents.
    void WriteFile(std::string_view relativePath, std::string_view bytes) const;
    // The entry of a file as it is now on disk.
    ManifestEntry Entry(std::string id, std::string_view relativePath) const;
    // A JSON array of entries for (id, relative path) pairs, in that order.
    nlohmann::ordered_json Manifest(const std::vector<std::pair<std::string, std::string>>& files) const;

private:
    ScriptedResponse ServeFile(const RecordedRequest& request) const;

    std::filesystem::path _folder;
    LoopbackServer _server;
};

}  // namespace TestSupport

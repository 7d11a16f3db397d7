/*
 * Publishes a folder on disk over HTTP and describes its files as JSON. Files are read afresh for
 * each request and each entry, so a later WriteFile shows up in both, while a manifest built
 * earlier keeps the old checksum and size.
 */
#include "tests/support/ContentHost.h"

#include "engine/crypto/Sha256.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {

nlohmann::ordered_json ManifestEntry::ToJson() const {
    return {{"checksum", checksum}, {"id", id}, {"path", path}, {"size", size}};
}

// The folder is made absolute once, so a later change of working directory does not move it.
ContentHost::ContentHost(std::filesystem::path folder, LoopbackServer::Options options)
    : _folder(std::filesystem::absolute(std::move(folder))), _server(options) {
    std::filesystem::create_directories(_folder);
    _server.SetFallback([this](const RecordedRequest& request) { return ServeFile(request); });
}

std::string ContentHost::Url(std::string_view relativePath) const {
    return _server.Url("/" + std::string(relativePath));
}

void ContentHost::WriteFile(std::string_view relativePath, std::string_view bytes) const {
    // relativePath must be relative: joining an absolute path with "/" would drop _folder.
    const auto path = _folder / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

ManifestEntry ContentHost::Entry(std::string id, std::string_view relativePath) const {
    const auto path = _folder / relativePath;
    // Checksum and size come from two separate reads, so the file must not change in between.
    auto checksum = Engine::Crypto::Sha256HexOfFile(path);
    if (!checksum) throw std::runtime_error("cannot read " + path.string());
    ManifestEntry entry;
    entry.checksum = std::move(*checksum);
    entry.id = std::move(id);
    entry.path = Url(relativePath);
    entry.size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    return entry;
}

nlohmann::ordered_json ContentHost::Manifest(
    const std::vector<std::pair<std::string, std::string>>& files) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, relativePath] : files) list.push_back(Entry(id, relativePath).ToJson());
    return list;
}

ScriptedResponse ContentHost::ServeFile(const RecordedRequest& request) const {
    // A path of "" or "/" names no file; longer ones lose their leading slash below.
    if (request.method != "GET" || request.path.size() < 2) return ScriptedResponse::Status(404, "Not Found");
    // Only files inside the folder are served, whatever the path says.
    std::error_code ec;
    // Resolves links and ".." and accepts a path that does not exist. The root gets the same
    // treatment, or a link in the folder's own path would make the two differ.
    const auto path = std::filesystem::weakly_canonical(_folder / request.path.substr(1), ec);
    const auto root = std::filesystem::weakly_canonical(_folder, ec);
    const auto relative = path.lexically_relative(root);
    // "/../x" becomes the relative path "../x" and is refused here. The empty test must come
    // before begin() is dereferenced.
    if (ec || relative.empty() || *relative.begin() == ".." || !std::filesystem::is_regular_file(path)) {
        return ScriptedResponse::Status(404, "Not Found");
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ScriptedResponse::Ok(std::move(bytes), "application/octet-stream");
}

}  // namespace TestSupport

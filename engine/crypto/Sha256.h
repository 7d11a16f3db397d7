#pragma once
// SHA-256 digests as the content pipeline compares them: 64 lower-case
// hexadecimal characters without separators. Downloads are trusted only
// when this text equals the manifest's checksum exactly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Crypto {

std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view bytes);

// Streams the file in blocks, so large bundles are never held in memory.
// None when the file cannot be opened or read to its end.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path);

// Incremental form for data that arrives in pieces (a download being written).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view bytes);
    // The digest of everything added so far; the object starts over afterwards.
    std::string FinishHex();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine::Crypto

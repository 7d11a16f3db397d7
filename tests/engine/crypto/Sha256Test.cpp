/*
 * Checks the one-shot, incremental and file forms of the hash against one shared table of inputs
 * and digests, so all three must agree on the same text. The inputs run from empty to a million
 * bytes, and each form goes through the whole table.
 */
#include "engine/crypto/Sha256.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using Engine::Crypto::Sha256;
using Engine::Crypto::Sha256Hex;
using Engine::Crypto::Sha256HexOfFile;

namespace {

// FIPS 180-2 test vectors, plus the million-"a" one that spans many blocks.
const std::pair<std::string, std::string> kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

}  // namespace

TEST(Sha256, KnownVectorsInLowerCaseHex) {
    for (const auto& [input, digest] : kVectors) {
        EXPECT_EQ(Sha256Hex(input), digest) << input.size() << " bytes";
        const std::vector<std::uint8_t> bytes(input.begin(), input.end());
        EXPECT_EQ(Sha256Hex(bytes), digest);
    }
}

TEST(Sha256, PiecesAndFilesGiveTheSameDigestAsOneBuffer) {
    TestSupport::TempFolder temp;
    for (const auto& [input, digest] : kVectors) {
        // For the empty input the loop below makes no Update call, so finishing an untouched
        // object must give the empty digest. The million bytes split into 1287 pieces of 777 and a
        // last piece of one byte.
        Sha256 sha;
        // Uneven pieces, so block boundaries fall inside them.
        for (std::size_t at = 0; at < input.size(); at += 777)
            sha.Update(std::string_view(input).substr(at, 777));
        EXPECT_EQ(sha.FinishHex(), digest);

        const auto path = temp / "file.bin";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is hashed.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << input;
        EXPECT_EQ(Sha256HexOfFile(path), digest) << input.size() << " bytes";
    }
    // Finishing must also reset the state: the second digest has to be that of "abc" alone.
    Sha256 reused;
    reused.Update("ignored");
    reused.FinishHex();
    reused.Update("abc");
    EXPECT_EQ(reused.FinishHex(), kVectors[1].second);

    EXPECT_EQ(Sha256HexOfFile(temp / "missing.bin"), std::nullopt);
    EXPECT_EQ(Sha256HexOfFile(temp.Path()), std::nullopt) << "a folder is not a file";
}

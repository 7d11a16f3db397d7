/*
 * Checks Base64 against known vectors and by round trip, and checks that decoding is strict:
 * malformed text gives nullopt, never a partial result.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

using Engine::Crypto::Base64Decode;
using Engine::Crypto::Base64DecodeToString;
using Engine::Crypto::Base64Encode;

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64DecodeToString(encoded), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    // The lengths leave 1, 2, 0 and 1 bytes after the last full group of three, so all three
    // padding forms occur. Only the length of 256 covers every byte value.
    for (std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{255}, std::size_t{256}}) {
        const std::vector<std::uint8_t> part(bytes.begin(),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << length;
    }
}

TEST(Base64, MalformedTextIsRefused) {
    // The cases cover missing or excess padding, text after padding, whitespace, and characters
    // outside the standard alphabet, including the URL-safe "-" and "_".
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm 9v", "Zm9!", "Zm9v-_==", "===="}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
    }
}

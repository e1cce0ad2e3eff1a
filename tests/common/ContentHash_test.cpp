#include "common/ContentHash.h"

#include <gtest/gtest.h>

#include <string>

// The hash is stored in state files beside what was built: it must stay
// XXH3, whose published values these are.
TEST(ContentHash, IsXxh3) {
    EXPECT_EQ(common::ContentHash(""), 0x2D06800538D394C2u);
    EXPECT_EQ(common::ContentHash("Half-Life"), 0x5183B39A1DA6C6D2u);
}

// A file hashed as it passes through a buffer: any cut gives the hash of
// the whole, across XXH3's 240-byte and 1024-byte inner steps too.
TEST(ContentHash, PiecesHashAsTheWhole) {
    std::string bytes(5000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    const std::uint64_t whole = common::ContentHash(bytes);
    for (const size_t piece : {1, 7, 8, 240, 241, 1024, 4999}) {
        common::ContentHasher hasher;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            hasher.add(std::string_view(bytes).substr(at, piece));
            hasher.add({});
        }
        EXPECT_EQ(hasher.value(), whole) << piece;
    }
    common::ContentHasher empty;
    EXPECT_EQ(empty.value(), common::ContentHash(""));
}

#pragma once
// What the WAD compiler qlumpy refuses or silently spoils, found before it
// runs: texture names it cannot keep apart or whole, and bitmaps it cannot
// read or hold. Plain data in, findings out; the words are the window's.
#include <string>
#include <vector>

#include "Script.h"

namespace wadscript {

enum class Problem {
    NameEmpty,
    NameTooLong,  // detail: the number of characters
    NameHasBlank,
    NameHasOtherCharacter,  // detail: the characters, each in double quotes
    NameSameButCase,        // detail: the other entry's name
    NameReadAsComment,      // detail: "#" or "//", which begins it
    NameIsCommand,          // detail: the script command it equals
    NotBmpFile,             // detail: the file's extension
    NotEightBit,            // detail: bits per pixel
    Compressed,             // detail: "RLE8", "RLE4" or "BITFIELDS"
    HeaderNotForty,         // detail: the header's size in bytes
    TopDown,
    PixelsNotAfterPalette,  // details: where the pixels start, where the palette ends
    WidthNotMultipleOf4,    // detail: the width
    LumpTooLarge,           // details: width, height, the lump's bytes
    SizeNotMultipleOf16,    // details: width, height
};
inline constexpr size_t kProblemCount = static_cast<size_t>(Problem::SizeNotMultipleOf16) + 1;

struct Finding {
    Problem problem;
    std::vector<std::wstring> details;
    bool operator==(const Finding&) const = default;
};

// The largest lump qlumpy's buffer holds.
inline constexpr long long kMaxLumpBytes = 327680;

// The script's commands; a name equal to one (in any letter case) is read
// as that command and stops the compiler.
inline constexpr const wchar_t* kScriptCommands[] = {L"$dest", L"$singledest", L"$load", L"$loadbmp"};

// The bytes of a WAD lump of a width x height picture: a picture (qpic) is
// its 8-byte size header, the pixels, the palette count and 768 palette
// bytes; a map texture (miptex) has a 40-byte header and four mip levels,
// each a quarter of the one before, in place of the size header and pixels.
long long LumpBytes(std::int32_t width, std::int32_t height, wad::LumpType kind);

// The name on its own: empty, too long, blanks, characters other than A-Z
// (either case), 0-9 and the usual punctuation; a start that the script
// reads as a comment ("#", "//") or a name that is one of its commands.
std::vector<Finding> CheckName(const std::wstring& name);

// The first entry other than the one at skip (npos: none) whose name equals
// name once A to Z are lowered, as the script lowers them.
std::vector<Finding> CheckNameIsOwn(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip);

// Both of the above: a name given to the entry at skip (npos: a new entry).
std::vector<Finding> CheckNameInList(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip);

// The bitmap: a BMP file, uncompressed 8-bit palettised BI_RGB with the
// 40-byte header, stored bottom-up, its pixels right after its palette, a
// width that is a multiple of 4 and a lump of at most 327,680 bytes; for
// miptex also width and height multiples of 16.
std::vector<Finding> CheckBitmap(const Lumpy& entry, wad::LumpType kind);

// Everything about every entry, in list order; an entry without findings
// gets an empty list. Names are compared through one index, not pairwise.
std::vector<std::vector<Finding>> CheckEntries(const std::vector<Lumpy>& entries, wad::LumpType kind);

}  // namespace wadscript

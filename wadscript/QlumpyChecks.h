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
    NotEightBit,            // detail: bits per pixel
    Compressed,             // detail: "RLE8", "RLE4" or "BITFIELDS"
    HeaderNotForty,         // detail: the header's size in bytes
    TopDown,
    WidthNotMultipleOf4,  // detail: the width
    TooManyPixels,        // details: width, height, pixels
    SizeNotMultipleOf16,  // details: width, height
};
inline constexpr size_t kProblemCount = static_cast<size_t>(Problem::SizeNotMultipleOf16) + 1;

struct Finding {
    Problem problem;
    std::vector<std::wstring> details;
    bool operator==(const Finding&) const = default;
};

// The longest name qlumpy takes, and the most pixels its lump buffer holds.
inline constexpr size_t kMaxNameLength = 15;
inline constexpr long long kMaxPixels = 327680;

// The name on its own: empty, too long, blanks, characters other than A-Z
// (either case), 0-9 and the usual punctuation.
std::vector<Finding> CheckName(const std::wstring& name);

// The first entry other than the one at skip (npos: none) whose name equals
// name once A to Z are lowered, as the script lowers them.
std::vector<Finding> CheckNameIsOwn(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip);

// Both of the above: a name given to the entry at skip (npos: a new entry).
std::vector<Finding> CheckNameInList(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip);

// The bitmap: an uncompressed 8-bit palettised BI_RGB one with the 40-byte
// header, stored bottom-up, a width that is a multiple of 4 and at most
// 327,680 pixels; for miptex also width and height multiples of 16.
std::vector<Finding> CheckBitmap(const Lumpy& entry, LumpKind kind);

// Everything about every entry, in list order; an entry without findings
// gets an empty list. Names are compared through one index, not pairwise.
std::vector<std::vector<Finding>> CheckEntries(const std::vector<Lumpy>& entries, LumpKind kind);

}  // namespace wadscript

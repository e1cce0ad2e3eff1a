#pragma once
// The values of Pelsant's project file as text, and the section a picture's
// settings are kept under. Platform-neutral, for the fuzzer.
#include <optional>
#include <string>
#include <string_view>

#include "imaging/Rgb.h"

namespace wadscript {

// "RRGGBB" in hex digits (either case) and nothing else; empty text is no colour.
std::optional<imaging::Rgb> ColourFromText(std::wstring_view text);
std::wstring ColourText(const std::optional<imaging::Rgb>& colour);
// A whole number from min to max in decimal digits; anything else is none.
std::optional<int> NumberFromText(std::wstring_view text, int min, int max);

// The section of a picture's settings: its path with each ']' written as
// '|'. A section name ends at its first ']', which Windows allows in paths;
// '|' it allows in none, so every path comes back whole.
std::wstring SectionOfPicture(std::wstring_view picturePath);

}  // namespace wadscript

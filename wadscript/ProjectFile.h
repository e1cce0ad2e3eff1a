#pragma once
// Pelsant's project file "Pelsant.lsp" beside cached.ls: the conversion
// settings of each picture, under the picture's full path, so that a
// picture added again gets its settings back. An INI file in UTF-16 with a
// byte order mark, so that every path Windows allows fits.
#include <optional>
#include <string>
#include <string_view>

#include "textures/Convert.h"

namespace wadscript {

inline constexpr wchar_t kProjectFileName[] = L"Pelsant.lsp";

class ProjectFile {
public:
    explicit ProjectFile(std::wstring path) : path_(std::move(path)) {}
    const std::wstring& path() const { return path_; }

    // The settings kept for the picture, or the defaults. Reads the file
    // anew: it is opened for this one read.
    textures::ConvertSettings settingsFor(const std::wstring& picturePath) const;
    // Keeps the settings of the picture, all of its entries at once.
    void store(const std::wstring& picturePath, const textures::ConvertSettings& settings) const;

private:
    std::wstring path_;
};

// "RRGGBB" in hex digits (either case) and nothing else; empty text is no colour.
std::optional<imaging::Rgb> ColourFromText(std::wstring_view text);
std::wstring ColourText(const std::optional<imaging::Rgb>& colour);
// A whole number from min to max in decimal digits; anything else is none.
std::optional<int> NumberFromText(std::wstring_view text, int min, int max);

}  // namespace wadscript

#pragma once
// Pelsant's project file "Pelsant.lsp" beside cached.ls: the conversion
// settings of each picture, under the picture's full path, so that a
// picture added again gets its settings back. An INI file in UTF-16 with a
// byte order mark, so that every path Windows allows fits.
#include <string>

#include "SettingText.h"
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

}  // namespace wadscript

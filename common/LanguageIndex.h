#pragma once
// The language of a window's texts: 0 English, 1 Ukrainian, 2 Russian. Any
// other value read from a file is handed on unchanged; each window decides.
#include <array>
#include <string>

namespace common {

using LanguageIndex = int;
inline constexpr LanguageIndex kEnglish = 0;
inline constexpr LanguageIndex kUkrainian = 1;
inline constexpr LanguageIndex kRussian = 2;

inline bool IsKnownLanguage(LanguageIndex index) { return index >= kEnglish && index <= kRussian; }

// The row of a table of texts (English, Ukrainian, Russian) for a language;
// an unknown index reads as English, the designed texts.
template <typename Row>
const Row& RowFor(const std::array<Row, 3>& table, LanguageIndex index) {
    return table[IsKnownLanguage(index) ? static_cast<size_t>(index) : 0];
}

// The language rule of the front ends: [LanguageCustomFile] of the program's
// ".def" file may point at another INI file, section and key; otherwise
// [General] Language of the program's fixed file in its folder. Reads only.
LanguageIndex FindLanguageIndex(const std::wstring& programPath, const std::wstring& programFolder,
                                const std::wstring& fixedFileName);

// The same for the running program.
LanguageIndex FindLanguageIndex(const std::wstring& fixedFileName);

}  // namespace common

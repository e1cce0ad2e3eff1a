#pragma once
// The language of a window's texts: 0 English, 1 Ukrainian, 2 Russian. Any
// other value read from a file is handed on unchanged; each window decides.
// Every table of texts has one row per language (LanguageTable), so a
// language added to kLanguageCount is missing from no table that compiles
// (docs/DESIGN.md, "Adding a language").
#include <array>
#include <string>

namespace common {

using LanguageIndex = int;
inline constexpr LanguageIndex kEnglish = 0;
inline constexpr LanguageIndex kUkrainian = 1;
inline constexpr LanguageIndex kRussian = 2;
inline constexpr size_t kLanguageCount = 3;

// A table of texts: one row per language, in index order.
template <typename Row>
using LanguageTable = std::array<Row, kLanguageCount>;

inline bool IsKnownLanguage(LanguageIndex index) {
    return index >= kEnglish && static_cast<size_t>(index) < kLanguageCount;
}

// The row of a table of texts for a language; an unknown index reads as
// English, the designed texts.
template <typename Row>
const Row& RowFor(const LanguageTable<Row>& table, LanguageIndex index) {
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

/*
 * Lists the pictures of one folder and derives a texture name from a path. The listing runs from a
 * search pattern through a filter on attributes and extension to a sort. It yields folder and file
 * name joined, a form the naming function takes as it is.
 */
#include "PictureFolder.h"

#include <windows.h>

#include <algorithm>

#include "TextureFileNames.h"
#include "common/ScopedHandle.h"
#include "common/PathText.h"
#include "imaging/Picture.h"

namespace wadscript {

std::vector<std::wstring> PictureFilesIn(const std::wstring& folder) {
    std::wstring prefix = folder;
    // An empty folder gets no separator, so its pattern is a plain "*" and searches the current
    // directory.
    if (!prefix.empty() && prefix.back() != L'\\' && prefix.back() != L'/')
        prefix += L'\\';
    std::vector<std::wstring> pictures;
    WIN32_FIND_DATAW found;
    const common::ScopedFindHandle search(FindFirstFileExW((prefix + L"*").c_str(), FindExInfoBasic, &found,
                                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!search)
        return pictures;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            imaging::IsPictureExtension(common::LowerLatin(common::ExtensionPart(found.cFileName))))
            pictures.push_back(prefix + found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    // The search promises no order of its own, so the sort makes the list repeatable.
    std::sort(pictures.begin(), pictures.end(), [](const std::wstring& a, const std::wstring& b) {
        return common::LowerLatin(a) < common::LowerLatin(b);
    });
    return pictures;
}

// A name Windows refuses in a file name comes back from its %XX.
std::wstring TextureNameOfFile(const std::wstring& path) { return TextureNameOfStem(common::StemPart(path)); }

}  // namespace wadscript

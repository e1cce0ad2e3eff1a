#pragma once
// The pictures directly in a folder, for a dropped folder and for /build:
// one rule for what counts as a picture and how it is named.
#include <string>
#include <vector>

namespace wadscript {

// Every file of the folder whose extension LoadPicture reads (any letter
// case), by path ignoring the case of A to Z; subfolders are left out. A
// missing folder has none.
std::vector<std::wstring> PictureFilesIn(const std::wstring& folder);

// The texture name a picture gets without asking: its file name without
// the extension ("{fence.png" is "{fence"; ".png" is empty, which the name
// checks then refuse, naming the file), each %XX read as that byte
// (TextureFileNames.h).
std::wstring TextureNameOfFile(const std::wstring& path);

}  // namespace wadscript

#pragma once
// Folders of pictures to folders of sprites and back, for the command line
// and the window.
#include <string>
#include <vector>

#include "formats/spr/SprFile.h"

namespace spriteattr {

// The pictures one sprite is made of, in order, and its name. Pictures
// whose names differ only in a number at the end (fire1.png, fire2.png, or
// fire_01.png, fire_02.png) are a sequence and make one sprite named
// without the number (and a "_", "-" or blank before it); every other
// picture makes a sprite of its own name.
struct SpritePlan {
    std::wstring name;
    std::vector<std::wstring> pictures;  // file names, without the folder
};
std::vector<SpritePlan> PlanSprites(const std::vector<std::wstring>& pictureNames);

struct FolderBuild {
    int sprites = 0;
    int written = 0;
    int unchanged = 0;  // made from the same pictures and settings, or built the same
};
// Every sprite of the pictures folder into the sprites folder (made when
// missing), with each sprite's settings from sprites.ini. Only sprites whose
// pictures' bytes or settings differ from the last build's (its state file,
// sprites.kestov in the sprites folder), or whose file is not the one that
// build wrote, are built again; a folder with nothing changed is not written
// at all. Everything is built before anything is written: a problem with
// one sprite throws common::Error in the message language and writes nothing.
FolderBuild BuildFolder(const std::wstring& picturesFolder, const std::wstring& spritesFolder);

// The sprite, or every sprite of a folder, as PNG pictures in the pictures
// folder (made when missing): <name>.png for a sprite of one picture, else
// <name>_1.png, <name>_2.png ...; as one <name>.png when asSheet. Every
// sprite is read before anything is written; two sprites that would write
// the same picture (a.spr's a_1.png and a_1.spr's) are refused, naming both.
// Returns the pictures written.
int ExtractSprites(const std::wstring& spriteOrFolder, const std::wstring& picturesFolder, bool asSheet = false);
// One sprite's pictures named as ExtractSprites names them, after the
// picture path chosen (its extension left out): PictureFiles names them
// before they are made, so the caller can ask about those it replaces.
std::vector<std::wstring> PictureFiles(const spr::Sprite& sprite, const std::wstring& picturePath, bool asSheet);
int SavePictures(const spr::Sprite& sprite, const std::wstring& picturePath, bool asSheet);

// The files of a folder (not its subfolders) whose extension passes the test,
// by name ignoring letter case.
std::vector<std::wstring> FilesIn(const std::wstring& folder, bool (*wanted)(const std::wstring& extension));
bool IsSpriteExtension(const std::wstring& extension);
bool IsPictureFile(const std::wstring& extension);

}  // namespace spriteattr

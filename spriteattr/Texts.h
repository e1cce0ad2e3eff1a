#pragma once
// Kestov's texts and messages, one row per language: English, Ukrainian, Russian.
#include <array>

#include "common/Plural.h"
#include "common/LanguageIndex.h"
#include "formats/spr/SprFile.h"

namespace spriteattr {

inline constexpr size_t kBackgroundCount = 4;
inline constexpr size_t kDitherChoiceCount = 3;
// One per spr::Fault after None.
inline constexpr size_t kFaultCount = 15;

struct LanguageTexts {
    const wchar_t* title;
    const wchar_t* filter;
    // %1 the sprite file, %2 the tool, %3 the system's text.
    const wchar_t* cannotHand;

    // The sprite window.
    const wchar_t* open;
    const wchar_t* newSprite;
    const wchar_t* toPictures;
    const wchar_t* play;
    const wchar_t* pause;
    const wchar_t* typeCaption;
    const wchar_t* formatCaption;
    const wchar_t* change;
    const wchar_t* backgroundCaption;
    std::array<const wchar_t*, spr::kTypeCount> types;
    std::array<const wchar_t*, spr::kTextureFormatCount> formats;
    std::array<const wchar_t*, kBackgroundCount> backgrounds;
    const wchar_t* noSprite;
    // %1 width, %2 height, %3 pictures (counted), %4 frame entries (counted, in inFrames' case).
    const wchar_t* sizeInfo;
    const wchar_t* frameInfo;  // %1 the picture shown, %2 pictures
    const wchar_t* newGroup;
    const wchar_t* tileCaption;
    const wchar_t* ditherCaption;
    std::array<const wchar_t*, kDitherChoiceCount> ditherChoices;
    const wchar_t* thresholdCaption;
    const wchar_t* asSheet;
    const wchar_t* picturesTitle;
    const wchar_t* picturesFilter;
    const wchar_t* saveSpriteTitle;
    const wchar_t* savePicturesTitle;
    const wchar_t* pngFilter;

    // Messages.
    std::array<const wchar_t*, kFaultCount> faults;  // %1 the value, %2 the frame entry (from 1)
    const wchar_t* badSprite;                        // %1 the file, %2 the fault
    const wchar_t* tooWide;                          // %1 the picture, %2 width, %3 height, %4 the game's largest side
    const wchar_t* tooManyFrames;                    // %1 the sprite, %2 frames, %3 the most
    const wchar_t* sheetTooLarge;                    // %1 the sheet, %2 width, %3 height, %4 the most pixels
    const wchar_t* noSeeThrough;                     // %1 the sprite
    const wchar_t* notARamp;                         // %1 the sprite, %2 and %3 the colours
    const wchar_t* badTile;                          // %1 the text
    const wchar_t* tileMisfit;                       // %1 the picture, %2 its width, %3 its height, %4 the tile
    const wchar_t* badThreshold;                     // %1 the text
    const wchar_t* changed;                          // %1 the file, %2 type, %3 format
    const wchar_t* built;                            // %1 the sprite, %2 pictures
    const wchar_t* extracted;                        // %1 pictures written (counted), %2 the folder
    // The command line.
    const wchar_t* usage;
    const wchar_t* noFolder;       // %1 the folder
    const wchar_t* noPictures;     // %1 the folder
    const wchar_t* noSprites;      // %1 the file or folder
    const wchar_t* badKey;         // %1 the argument
    const wchar_t* twiceKey;       // %1 the key, %2 and %3 the two arguments
    const wchar_t* badTypeName;    // %1 the name, %2 the names known
    const wchar_t* badFormatName;  // %1 the name, %2 the names known
    const wchar_t* buildSummary;   // %1 sprites (counted), %2 built, %3 unchanged
    const wchar_t* badSetting;     // %1 the settings file, %2 the section, %3 the key, %4 the value
    const wchar_t* sameSprite;     // %1 and %2 two pictures, %3 the sprite both would make
    const wchar_t* samePicture;    // %1 and %2 two sprites, %3 the picture both would write
    const wchar_t* nothingWritten;
    // Counts in the sentences above.
    common::Plural pictureCount;
    common::Plural inFrames;
    common::Plural spriteCount;
};

extern const common::LanguageTable<LanguageTexts> kTexts;

}  // namespace spriteattr

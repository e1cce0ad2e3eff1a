#pragma once
// Dorvik's texts and messages, one row per language: English, Ukrainian, Russian.
#include <array>

#include "common/Plural.h"

namespace resgen {

struct LanguageTexts {
    const wchar_t* openTitle;
    const wchar_t* add;
    const wchar_t* remove;
    const wchar_t* clear;
    const wchar_t* run;
    const wchar_t* filter;
    // %1 the program, %2 the command line's length and %3 the limit (both
    // counted characters), %4 the maps that fit, %5 all maps (counted maps).
    const wchar_t* tooLong;
    common::Plural characters;
    common::Plural maps;  // after "of": Ukrainian and Russian genitive
    // %1 a map path that holds a double quote or a control character.
    const wchar_t* invalidMapPath;

    // Dorvik's own generator. %1 the map's name in every line.
    const wchar_t* missing;               // %2 the file, %3 who names it ("<classname> <key>")
    const wchar_t* missingTexture;        // %2 the texture
    const wchar_t* notAscii;              // %2 the file, listed all the same
    const wchar_t* damaged;               // %2 the file, %3 what it should be (kinds)
    std::array<const wchar_t*, 4> kinds;  // a WAD, a model, a PAK, a detail or sentence list
    const wchar_t* written;               // %2 the RES file, %3 counted files
    common::Plural files;
    const wchar_t* nothingWritten;  // for the map %1
    const wchar_t* cancel;          // the run button while the generator runs
    const wchar_t* cancelled;       // the result of a cancelled run
    // The command line: its usage, a path that is neither map nor folder,
    // a folder without maps (%1 the path).
    const wchar_t* usage;
    const wchar_t* noSuchPath;
    const wchar_t* noMaps;
    // The map package: the button, the save dialog's title and filter, the
    // refusal while a file is missing (%1 the map, %2 the zip), an archive
    // past what a zip holds (%1 the zip), no map chosen for it.
    const wchar_t* package;
    const wchar_t* packageTitle;
    const wchar_t* zipFilter;
    const wchar_t* packageRefused;
    const wchar_t* packageTooLarge;
    const wchar_t* pickOneMap;
};

extern const std::array<LanguageTexts, 3> kTexts;

}  // namespace resgen

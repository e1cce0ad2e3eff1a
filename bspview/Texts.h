#pragma once
// Strathen's texts, one row per language: English, Ukrainian, Russian. A
// doubled "&" shows as one "&".
#include <array>

#include "BspSettings.h"
#include "common/LanguageIndex.h"

namespace bspview {

struct LanguageTexts {
    const wchar_t* pathLabel;
    const wchar_t* browse;
    const wchar_t* toolGroup;
    const wchar_t* spawnLabel;
    const wchar_t* videoMode;
    const wchar_t* fullScreen;
    const wchar_t* lighting;
    const wchar_t* brightness;
    const wchar_t* gamma;
    const wchar_t* movementSpeed;
    const wchar_t* mouseSensitivity;
    const wchar_t* mouseInvert;
    const wchar_t* noClip;
    const wchar_t* specialTextures;
    const wchar_t* transparency;
    const wchar_t* edges;
    const wchar_t* loadMap;
    const wchar_t* instructions;
    const wchar_t* launchViewer;
    const wchar_t* openConsole;
    std::array<const wchar_t*, kEdgesCount> edgeModes;
    const wchar_t* openHlExeTitle;
    const wchar_t* hlExeFilter;
};

extern const common::LanguageTable<LanguageTexts> kTexts;

}  // namespace bspview

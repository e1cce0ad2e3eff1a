#pragma once
// Dorvik's own RES generator over a list of maps, for the window and the
// command line: each map's list (ResList), worded per map in the language,
// then every RES file written. A cancelled run writes nothing, so every
// .res stays as it was.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common/LanguageIndex.h"

namespace resgen {

struct LanguageTexts;
struct Problem;

// One problem of the map named name, in the row's words.
std::wstring ProblemLine(const Problem& problem, const std::wstring& name, const LanguageTexts& texts);

struct MapOutcome {
    std::wstring map;
    bool readable = false;  // the map was read and its list made
    bool written = false;
    size_t entries = 0;
    std::vector<std::wstring> lines;  // "<map>: ..." one problem each, then the result
};

struct ResControl {
    std::function<void(int done, int total)> progress;  // on the worker's thread
    const std::atomic<bool>* cancel = nullptr;
};

struct ResRun {
    std::vector<MapOutcome> maps;
    bool cancelled = false;
};

ResRun GenerateRes(const std::vector<std::wstring>& maps, common::LanguageIndex language,
                   const ResControl& control = {});

// Every map (*.bsp) of a folder, by name.
std::vector<std::wstring> MapsIn(const std::wstring& folder);

}  // namespace resgen

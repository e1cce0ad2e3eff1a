/*
 * Runs the generator over a list of maps in two passes and words the outcome of each. GenerateRes
 * first builds every map's list through ListResources, turning each Problem into a line with
 * ProblemLine, and only then writes the RES files. Keeping all writing in the second pass is what
 * lets a cancelled run leave the disk untouched. An exception is caught per map in both passes, so
 * one bad map does not stop the others.
 */
#include "ResRun.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>

#include "ResFile.h"
#include "ResList.h"
#include "Texts.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/ScopedHandle.h"
#include "common/TextFields.h"
#include "game/GameContent.h"

namespace resgen {

// Missing, MissingTexture and NotAscii return from the switch; Damaged breaks out because its who
// holds a kind mark that must first be turned into words.
std::wstring ProblemLine(const Problem& problem, const std::wstring& map, const LanguageTexts& texts) {
    const std::wstring file = common::Cp1251ToWide(problem.file);
    const std::wstring who = common::Cp1251ToWide(problem.who);
    switch (problem.kind) {
    case Problem::Kind::Missing: return common::FillText(texts.missing, {map, file, who});
    case Problem::Kind::MissingTexture: return common::FillText(texts.missingTexture, {map, file});
    case Problem::Kind::NotAscii: return common::FillText(texts.notAscii, {map, file});
    case Problem::Kind::Damaged: break;
    }
    // The order must match LanguageTexts::kinds. A who of "pak" is found at 2 and picks the third
    // text; an unknown mark gives 4, which the min below brings down to 3, the last text.
    const char* const kinds[] = {kWadKind, kModelKind, kPakKind, kDetailKind};
    const size_t kind = static_cast<size_t>(std::find(std::begin(kinds), std::end(kinds), problem.who) - kinds);
    return common::FillText(texts.damaged, {map, file, texts.kinds[std::min(kind, texts.kinds.size() - 1)]});
}

// Does not enter subfolders, and returns an empty list when the search finds nothing or the folder
// cannot be opened.
std::vector<std::wstring> MapsIn(const std::wstring& folder) {
    const std::wstring prefix = common::StripTrailingSeparators(folder) + L'\\';
    std::vector<std::wstring> maps;
    WIN32_FIND_DATAW found;
    const common::ScopedFindHandle search(
        FindFirstFileExW((prefix + L"*.bsp").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
    if (!search)
        return maps;
    do {
        // The extension is tested again because Windows may also match the pattern against short
        // 8.3 names, so "*.bsp" can return a file such as "a.bspx".
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            common::LowerLatin(common::ExtensionPart(found.cFileName)) == L".bsp")
            maps.push_back(prefix + found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    // The search gives no promised order, so the paths are sorted without regard to Latin letter
    // case.
    std::sort(maps.begin(), maps.end(), [](const std::wstring& a, const std::wstring& b) {
        return common::LowerLatin(a) < common::LowerLatin(b);
    });
    return maps;
}

ResRun GenerateRes(const std::vector<std::wstring>& maps, common::LanguageIndex language, const ResControl& control) {
    const LanguageTexts& texts = common::RowFor(kTexts, language);
    ResRun run;
    // Runs parallel to run.maps: lists[i] belongs to run.maps[i], because the first pass adds one
    // outcome for each map, readable or not.
    std::vector<std::vector<std::string>> lists(maps.size());
    // One view of the game per mod: a folder of maps reads the game's folders once.
    std::map<std::wstring, std::unique_ptr<game::GameContent>> contents;
    for (size_t i = 0; i < maps.size(); ++i) {
        // Cancelling is noticed between maps, so the map being read is finished first.
        if (control.cancel && control.cancel->load()) {
            run.cancelled = true;
            return run;
        }
        MapOutcome& outcome = run.maps.emplace_back();
        outcome.map = maps[i];
        const std::wstring name = common::StemPart(maps[i]);
        try {
            const std::wstring mod = ModFolderOf(maps[i]);
            // The key is lower-cased so that one mod spelled in two ways shares its content. If
            // the GameContent constructor throws, the slot stays empty and the next map of that
            // mod tries again.
            auto& content = contents[common::LowerLatin(mod)];
            if (!content)
                content = std::make_unique<game::GameContent>(mod);
            MapResources res = ListResources(maps[i], *content, language);
            for (const Problem& problem : res.problems)
                outcome.lines.push_back(ProblemLine(problem, name, texts));
            lists[i] = std::move(res.files);
            outcome.readable = true;
        } catch (const std::exception& e) {
            for (std::wstring& line : common::SplitLines(common::MessageOf(e)))
                outcome.lines.push_back(std::move(line));
            outcome.lines.push_back(common::FillText(texts.nothingWritten, {name}));
        }
        // Called after failed maps too, so three maps report 1, 2 and 3 of 3 whatever happens to
        // them.
        if (control.progress)
            control.progress(static_cast<int>(i + 1), static_cast<int>(maps.size()));
    }
    // Catches a cancel that came during the last map, which the test at the top of the loop no
    // longer sees. Past this point the flag is not read, so writing runs to its end.
    if (control.cancel && control.cancel->load()) {
        run.cancelled = true;
        return run;
    }
    for (size_t i = 0; i < run.maps.size(); ++i) {
        MapOutcome& outcome = run.maps[i];
        // An unreadable map has an empty list; writing it would replace an existing RES file with
        // one that lists nothing.
        if (!outcome.readable)
            continue;
        const std::wstring name = common::StemPart(outcome.map);
        try {
            WriteResFile(outcome.map, lists[i]);
            outcome.written = true;
            outcome.entries = lists[i].size();
            outcome.lines.push_back(common::FillText(
                texts.written,
                {name, ResPathOf(outcome.map), common::CountText(texts.files, outcome.entries, language)}));
        } catch (const std::exception& e) {
            for (std::wstring& line : common::SplitLines(common::MessageOf(e)))
                outcome.lines.push_back(std::move(line));
            outcome.lines.push_back(common::FillText(texts.nothingWritten, {name}));
        }
    }
    return run;
}

}  // namespace resgen

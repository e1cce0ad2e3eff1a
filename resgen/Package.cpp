#include "Package.h"

#include <windows.h>

#include "ResFile.h"
#include "ResList.h"
#include "ResRun.h"
#include "Texts.h"
#include "ZipFile.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/TextFields.h"
#include "common/Utf8.h"
#include "game/GameContent.h"

namespace resgen {
namespace {

std::string ZipName(std::string_view cp1251) { return common::ToUtf8Replacing(common::Cp1251ToWide(cp1251)); }

// The local time as the zip fields hold it.
std::pair<std::uint16_t, std::uint16_t> DosNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const auto time = static_cast<std::uint16_t>((now.wHour << 11) | (now.wMinute << 5) | (now.wSecond / 2));
    const auto date = static_cast<std::uint16_t>(((now.wYear - 1980) << 9) | (now.wMonth << 5) | now.wDay);
    return {time, date};
}

}  // namespace

PackageResult WritePackage(const std::wstring& mapPath, const std::wstring& zipPath, common::LanguageIndex language) {
    const LanguageTexts& texts = common::RowFor(kTexts, language);
    const std::wstring name = common::StemPart(mapPath);
    PackageResult result;
    game::GameContent content(ModFolderOf(mapPath));
    const MapResources res = ListResources(mapPath, content, language);
    bool missing = false;
    for (const Problem& problem : res.problems) {
        result.lines.push_back(ProblemLine(problem, name, texts));
        missing = missing || problem.kind == Problem::Kind::Missing;
    }
    if (missing) {
        result.lines.push_back(common::FillText(texts.packageRefused, {name, zipPath}));
        return result;
    }
    const std::optional<std::string> map = common::ReadFileBytes(mapPath);
    if (!map)
        throw common::FileNotFound(mapPath);
    const std::optional<std::string> earlier = common::ReadFileBytes(ResPathOf(mapPath));
    const std::string mapName = common::WideToCp1251(common::NamePart(mapPath));
    const std::string resName = common::WideToCp1251(common::NamePart(ResPathOf(mapPath)));
    common::ReplacingFileWriter file(zipPath);
    const auto [time, date] = DosNow();
    ZipWriter zip([&file](std::string_view bytes) { file.write(bytes); }, time, date);
    try {
        zip.add("maps/" + ZipName(mapName), *map);
        zip.add("maps/" + ZipName(resName),
                ResText(mapName, res.files, earlier ? std::optional<std::string_view>(*earlier) : std::nullopt));
        for (const std::string& path : res.files) {
            const std::optional<game::Found> found = content.find(path);
            if (!found)
                throw common::FileNotFound(content.modFolder() + game::WidePath(path));
            zip.add(ZipName(path), content.read(*found));
        }
        zip.finish();
    } catch (const ZipTooLarge&) {
        throw common::Error(common::FillText(texts.packageTooLarge, {zipPath}));
    }
    file.commit();
    result.written = true;
    result.files = res.files.size() + 2;
    result.lines.push_back(
        common::FillText(texts.written, {name, zipPath, common::CountText(texts.files, result.files, language)}));
    return result;
}

}  // namespace resgen

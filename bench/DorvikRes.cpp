// Dorvik's own generator and map package, on a game folder made here:
//   dorvik_res make <folder>     200 maps (40 entities, 3 models, 2 WADs each)
//                                and one map of 50 files, 30 MB, to package
//   dorvik_res res <folder>      the RES files of the folder of 200 maps, against
//                                the floor: every file the run opens read once
//                                with plain reads; then the process's peak memory
//   dorvik_res package <folder>  the package, against the same bytes copied into
//                                a stored (not deflated) zip
// Each measure is paired with its floor (floor, then work), the median of
// three pairwise ratios after a warm-up pair; the lines are bench/run.sh's
// "= " result lines.
#include <windows.h>
#include <psapi.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "Package.h"
#include "ResFile.h"
#include "ResRun.h"
#include "Timing.h"
#include "ZipFile.h"
#include "common/FileIO.h"
#include "formats/Bytes.h"
#include "formats/bsp/BspFile.h"
#include "formats/wad/WadFile.h"

namespace {

constexpr int kMaps = 200;
constexpr int kPackageFiles = 50;

void Write(const std::wstring& path, const std::string& bytes) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    common::WriteFileReplacing(path, bytes);
}

std::string Noise(size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>((seed >> 24) & 0x3F);  // sounds and pictures deflate somewhat
    }
    return bytes;
}

std::string Wad(const std::vector<std::string>& names) {
    std::vector<wad::WadLump> lumps;
    for (const std::string& name : names) {
        wad::Miptex texture{.name = name, .width = 64, .height = 64};
        for (size_t level = 0; level < 4; ++level)
            texture.levels[level].assign((64u >> level) * (64u >> level), 7);
        lumps.push_back({name, wad::LumpType::Miptex, wad::MiptexLump(texture)});
    }
    return wad::WadBytes(lumps);
}

std::string Map(const std::string& entities, const std::vector<std::string>& textures) {
    std::string lump;
    formats::Append32(lump, static_cast<std::uint32_t>(textures.size()));
    for (size_t i = 0; i < textures.size(); ++i)
        formats::Append32(lump, static_cast<std::uint32_t>(4 + 4 * textures.size() + 40 * i));
    for (const std::string& name : textures) {
        std::string header = name;
        header.resize(16, '\0');
        formats::Append32(header, 64);
        formats::Append32(header, 64);
        header.append(16, '\0');
        lump += header;
    }
    const std::string text = entities + '\0';
    std::array<std::string_view, bsp::kLumpCount> lumps{};
    lumps[bsp::kEntities] = text;
    lumps[bsp::kTextures] = lump;
    const std::string geometry = Noise(200000, 5);  // the rest of a small map
    lumps[bsp::kVisibility] = geometry;
    return bsp::BspBytes(lumps, bsp::kHeaderOrder);
}

std::string Model() {
    std::string bytes(244, '\0');
    bytes.replace(0, 4, "IDST");
    formats::Put32(bytes, 4, 10);
    formats::Put32(bytes, 180, 1);  // one texture, right behind the header
    formats::Put32(bytes, 184, 244);
    return bytes + std::string(80, '\0') + Noise(100000, 9);
}

void Make(const std::wstring& root) {
    std::vector<std::string> many;
    for (int i = 0; i < 400; ++i)
        many.push_back("game" + std::to_string(i));
    Write(root + L"\\valve\\halflife.wad", Wad(many));
    for (int m = 0; m < kMaps; ++m) {
        const std::string id = std::to_string(m);
        std::string entities = "{ \"classname\" \"worldspawn\" \"wad\" \"\\\\hl\\\\mymod\\\\w" + id +
                               ".wad;\\\\hl\\\\valve\\\\halflife.wad\" }\n";
        for (int e = 0; e < 39; ++e) {
            if (e < 3)
                entities +=
                    "{ \"classname\" \"cycler\" \"model\" \"models/m" + id + "_" + std::to_string(e) + ".mdl\" }\n";
            else if (e < 10)
                entities += "{ \"classname\" \"ambient_generic\" \"message\" \"a/s" + id + "_" + std::to_string(e) +
                            ".wav\" }\n";
            else
                entities += "{ \"classname\" \"light\" \"_light\" \"255 255 255 200\" \"origin\" \"0 0 " +
                            std::to_string(e) + "\" }\n";
        }
        for (int k = 0; k < 3; ++k)
            Write(root + L"\\mymod\\models\\m" + std::to_wstring(m) + L"_" + std::to_wstring(k) + L".mdl", Model());
        for (int e = 3; e < 10; ++e)
            Write(root + L"\\mymod\\sound\\a\\s" + std::to_wstring(m) + L"_" + std::to_wstring(e) + L".wav",
                  Noise(20000, static_cast<std::uint32_t>(m * 100 + e)));
        Write(root + L"\\mymod\\w" + std::to_wstring(m) + L".wad", Wad({"own" + id}));
        Write(root + L"\\mymod\\maps\\m" + std::to_wstring(m) + L".bsp", Map(entities, {"own" + id, "game7"}));
    }
    // The package: a map and 49 files of 600 KB (30 MB).
    std::string entities = "{ \"classname\" \"worldspawn\" }\n";
    for (int f = 0; f < kPackageFiles - 1; ++f) {
        entities += "{ \"classname\" \"ambient_generic\" \"message\" \"p/f" + std::to_string(f) + ".wav\" }\n";
        Write(root + L"\\pkg\\sound\\p\\f" + std::to_wstring(f) + L".wav",
              Noise(600000, static_cast<std::uint32_t>(f)));
    }
    Write(root + L"\\pkg\\maps\\big.bsp", Map(entities, {}));
}

std::vector<std::wstring> Files(const std::wstring& folder) {
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return files;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            for (std::wstring& inner : Files(std::wstring(folder).append(L"\\").append(name)))
                files.push_back(std::move(inner));
        } else {
            files.push_back(folder + L"\\" + name);
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return files;
}

size_t ReadAll(const std::vector<std::wstring>& files) {
    size_t total = 0;
    for (const std::wstring& file : files)
        total += common::ReadFileBytes(file)->size();
    return total;
}

double PeakMb() {
    PROCESS_MEMORY_COUNTERS counters{sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// Floor and work in turn, prepare run untimed before each work; the
// median of three pairwise ratios after a warm-up pair.
template <typename Work, typename Floor, typename Prepare>
bench::Paired PairedAfter(Work work, Floor floor, Prepare prepare) {
    std::vector<double> ratios, workMs, floorMs;
    for (int i = 0; i < 4; ++i) {
        const double floorTime = bench::TimeMs(floor);
        prepare();
        const double workTime = bench::TimeMs(work);
        if (i == 0)
            continue;
        floorMs.push_back(floorTime);
        workMs.push_back(workTime);
        ratios.push_back(workTime / floorTime);
    }
    return {bench::Median(ratios), bench::Median(workMs), bench::Median(floorMs)};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    const std::wstring mode = argv[1], root = argv[2];
    if (mode == L"make") {
        Make(root);
        return 0;
    }
    if (mode == L"res") {
        std::vector<std::wstring> maps;
        for (int m = 0; m < kMaps; ++m)
            maps.push_back(root + L"\\mymod\\maps\\m" + std::to_wstring(m) + L".bsp");
        // The floor: what the run opens, each file once (the maps, their
        // models, sounds and WADs, the game's WAD).
        std::vector<std::wstring> opened = Files(root + L"\\mymod");
        opened.push_back(root + L"\\valve\\halflife.wad");
        std::erase_if(opened, [](const std::wstring& f) { return f.ends_with(L".res"); });
        const auto floor = [&] { ReadAll(opened); };
        // A first run writes every .res (each deleted before, untimed); a run
        // again over the same maps finds them holding their lists already.
        const auto deleteRes = [&] {
            for (const std::wstring& map : maps)
                DeleteFileW(resgen::ResPathOf(map).c_str());
        };
        const auto run = [&] { resgen::GenerateRes(maps, 0); };
        const bench::Paired first = PairedAfter(run, floor, deleteRes);
        const bench::Paired again = PairedAfter(run, floor, [] {});
        // The same run stopped before its writes: how much of it is reading.
        std::atomic<bool> stop = false;
        const resgen::ResControl listOnly{.progress = [&](int done, int total) { stop = done == total; },
                                          .cancel = &stop};
        const bench::Paired listing =
            PairedAfter([&] { resgen::GenerateRes(maps, 0, listOnly); }, floor, [&] { stop = false; });
        bench::PrintResult("Dorvik /res of 200 maps, each .res written, vs reading their files", first, 2);
        bench::PrintResult("Dorvik /res of 200 maps again, lists unchanged, vs reading their files", again, 2);
        std::printf("Dorvik /res of 200 maps, listing alone: %.2fx (%.0f ms vs floor %.0f ms)\n", listing.ratio,
                    listing.workMs, listing.floorMs);
        std::printf("= Dorvik /res of 200 maps, peak working set: %.1fMB (goal <= 64MB)\n", PeakMb());
        return 0;
    }
    if (mode == L"package") {
        const std::wstring map = root + L"\\pkg\\maps\\big.bsp";
        const std::wstring zip = root + L"\\big.zip";
        const std::vector<std::wstring> files = Files(root + L"\\pkg");
        // The floor: the same files read with plain reads and written into a
        // stored zip through the same atomic replace, in the same process.
        const auto floor = [&] {
            common::ReplacingFileWriter out(root + L"\\stored.zip");
            resgen::ZipWriter stored([&out](std::string_view bytes) { out.write(bytes); }, 0, 33, false);
            for (const std::wstring& file : files)
                stored.add(std::string(file.begin() + static_cast<long>(root.size()) + 1, file.end()),
                           *common::ReadFileBytes(file));
            stored.finish();
            out.commit();
        };
        const auto run = [&] { resgen::WritePackage(map, zip, 0); };
        bench::PrintResult("Dorvik package of one map, 50 files, 30 MB, vs a stored zip",
                           PairedAfter(run, floor, [] {}), 1.5);
        return 0;
    }
    return 2;
}

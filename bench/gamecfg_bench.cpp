// Reading then writing a GameCfg.wc of 255 configurations with 255 FGD paths
// each (about 8.7 MB), against reading and writing the same bytes raw through
// the same file layer (paired runs).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Timing.h"
#include "common/FileIO.h"
#include "formats/wcfile/WCFile.h"

namespace {
constexpr int kRuns = 9;
// Used for the in-memory measurement, which has no floor to be paired with.
template <typename Work>
double Median(Work work) {
    return bench::MedianMs(work, kRuns);
}

// Builds one sample configuration. The number n goes into the name and the mod's folders, so the
// configurations differ, while the tools and the FGD paths are the same in all of them. The
// Cyrillic letters put text outside ASCII through the encoder and decoder.
gamecfg::GameConfig Filled(int n) {
    gamecfg::GameConfig c;
    const std::wstring game = L"C:\\Games\\Half-Life";
    const std::wstring mod = game + L"\\мод" + std::to_wstring(n);
    c.Name = L"Модифікація номер " + std::to_wstring(n);
    c.GameExe = game + L"\\hl.exe";
    c.DefaultBrushEntity = L"func_wall";
    c.DefaultPointEntity = L"info_player_start";
    c.BspTool = L"C:\\Games\\Half-Life\\SDK\\hlbsp.exe";
    c.RadTool = L"C:\\Games\\Half-Life\\SDK\\hlrad.exe";
    c.VisTool = L"C:\\Games\\Half-Life\\SDK\\hlvis.exe";
    c.CsgTool = L"C:\\Games\\Half-Life\\SDK\\hlcsg.exe";
    c.GameFolder = game;
    c.MapSourceFolder = mod + L"\\mapsrc";
    c.CompiledMapFolder = mod + L"\\maps";
    c.ModFolder = mod;
    c.BaseGameFolder = game + L"\\valve";
    // The count has to agree with the loop below, which fills entries 0 to 254.
    c.FgdCount = 255;
    for (int i = 0; i < 255; ++i)
        c.FgdFiles[i] = L"C:\\Games\\Half-Life\\SDK\\fgd\\game_data_" + std::to_wstring(i) + L".fgd";
    return c;
}
}  // namespace

int wmain() {
    wchar_t temp[MAX_PATH + 1];
    // The path comes back with its trailing backslash, so the file names are appended directly.
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring path = std::wstring(temp) + L"mirelka-gamecfg-bench.wc";
    const std::wstring rawPath = std::wstring(temp) + L"mirelka-gamecfg-bench.raw";

    gamecfg::ConfigList list;
    for (int n = 0; n < gamecfg::kMaxConfigs; ++n)
        list.AddConfig(Filled(n));
    gamecfg::WriteGameCfg(list, path);
    // The floor's file gets exactly these bytes, so both sides of a pair start from the same
    // amount of data.
    const std::string bytes = *common::ReadFileBytes(path);
    common::WriteFileReplacing(rawPath, bytes);

    // Collects a size or count from each run so that the results are used; the exit code depends
    // on it.
    size_t sink = 0;
    const auto paired = bench::PairedMs(
        [&] {
            // A new list for each run, so building and freeing it is part of the measured time.
            gamecfg::ConfigList read;
            gamecfg::GameCfgRead whole;
            // A partial read would do less work and make the ratio look better than it is, so it
            // stops the benchmark.
            gamecfg::ReadGameCfg(read, path, whole);
            if (!whole)
                throw std::runtime_error("the sample GameCfg.wc was not read whole");
            // Written over the file just read, so the next run reads this output.
            gamecfg::WriteGameCfg(read, path);
            sink += static_cast<size_t>(read.ConfigCount());
        },
        [&] {
            const std::string copy = *common::ReadFileBytes(rawPath);
            common::WriteFileReplacing(rawPath, copy);
            sink += copy.size();
        },
        kRuns);
    // Works on the bytes held in memory and touches no file, which separates the cost of the
    // format from that of the disk.
    const double parse = Median([&] {
        gamecfg::ConfigList read;
        gamecfg::GameCfgFromBytes(bytes, read);
        sink += gamecfg::GameCfgToBytes(read).size();
    });
    DeleteFileW(path.c_str());
    DeleteFileW(rawPath.c_str());

    std::printf("%-48s %10zu bytes\n", "GameCfg.wc, 255 x 255 FGD paths", bytes.size());
    std::printf("%-48s %10.2f ms\n", "decoding + encoding in memory", parse);
    bench::PrintResult("GameCfg.wc 255 x 255 FGD, read + write", paired, 1.5);
    // Exit code 0 when the runs produced something, 1 when the sum stayed at zero.
    return sink == 0;
}

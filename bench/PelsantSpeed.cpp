// Pelsant off the window's thread and on every core:
//   1. 300 made pictures built into a WAD from nothing with one worker and
//      with all (the bytes must be equal);
//   2. the window during Build WAD of the same 300 pictures: another
//      thread sends it a no-op message (SendMessageTimeout of WM_NULL)
//      every 20 ms and records how long each answer took;
//   3. the preview of a 512 x 512 picture after a settings change (the
//      dither slider moved), to the new preview shown;
//   4. the peak memory of Pelsant.exe /build on a 2048 x 2048 picture.
//   pelsant_speed.exe <scratch folder> <Pelsant.exe>
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "BenchPictures.h"
#include "BuildProcess.h"
#include "BuildCommand.h"
#include "Timing.h"
#include "Unit1.h"
#include "WadBuild.h"
#include "common/FileIO.h"
#include "common/WorkPool.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"

namespace {

constexpr int kTextures = 300;

// Presses OK in the message boxes of this process's window thread.
void CloseMessageBoxes(DWORD thread) {
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM) -> BOOL {
            wchar_t name[16];
            GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32770")
                PostMessageW(window, WM_COMMAND, IDOK, 0);
            return TRUE;
        },
        0);
}

struct Answers {
    double worst = 0, median = 0;
    size_t count = 0, late = 0;  // late: over 100 ms
};

Answers Summed(const std::vector<double>& times) {
    Answers answers;
    answers.count = times.size();
    answers.worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    answers.median = times.empty() ? 0 : bench::Median(times);
    answers.late = static_cast<size_t>(std::count_if(times.begin(), times.end(), [](double t) { return t > 100; }));
    return answers;
}

// Another thread sends the window a no-op every 20 ms and times each answer,
// while the window's thread runs its loop until busy() turns false (and,
// with idleMs, at least that long); then the loop goes on until the asker
// has stopped, so that no message waits unanswered.
Answers TimedAnswers(HWND window, const std::function<bool()>& busy, double idleMs = 0) {
    std::atomic<bool> stop = false, stopped = false;
    std::vector<double> times;
    const DWORD windowThread = GetCurrentThreadId();
    std::thread asker([&] {
        while (!stop) {
            const double start = bench::NowMs();
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
            times.push_back(bench::NowMs() - start);
            CloseMessageBoxes(windowThread);  // the build's report at the end
            Sleep(20);
        }
        stopped = true;
        PostMessageW(window, WM_NULL, 0, 0);
    });
    const double start = bench::NowMs();
    if (idleMs > 0)
        SetTimer(window, 1, static_cast<UINT>(idleMs), nullptr);
    ui::Application::runUntil([&] { return !busy() && bench::NowMs() - start >= idleMs; });
    KillTimer(window, 1);
    stop = true;
    ui::Application::runUntil([&] { return stopped.load(); });
    asker.join();
    return Summed(times);
}

// Build WAD in the real window while another thread times its answers; the
// same idle first, for the machine's own delay.
std::pair<Answers, Answers> WindowDuringBuild(const std::vector<wadscript::WadSource>& sources, const std::wstring& wad,
                                              const std::wstring& programPath) {
    wadscript::TForm1 form(programPath);
    form.show();
    for (const wadscript::WadSource& source : sources)
        form.Entries.push_back({.SourcePath = source.picturePath, .TextureName = source.textureName});
    form.RefreshList();
    ui::SetFileDialogAnswer([&](const ui::FileDialogArgs&, bool) { return std::vector<std::wstring>{wad}; });
    DeleteFileW(wad.c_str());
    DeleteFileW(wadscript::WadStatePath(wad).c_str());
    const Answers idle = TimedAnswers(
        form.hwnd(), [] { return false; }, 10000);
    form.BuildWad.click();
    const Answers building = TimedAnswers(form.hwnd(), [&] { return form.building(); });
    ui::SetFileDialogAnswer(nullptr);
    return {idle, building};
}

// The time from a move of the dither slider to the new preview, median of
// runs; and the first preview of the picture (read, palette chosen, mapped).
std::pair<double, double> PreviewAfterChange(const std::wstring& picture, const std::wstring& programPath) {
    wadscript::TForm1 form(programPath);
    form.show();
    form.Entries.push_back({.SourcePath = picture, .TextureName = L"big"});
    form.RefreshList();
    const double first = bench::NowMs();
    form.ListBox1.selectAsUser(0);
    ui::Application::runUntil([&] { return !form.previewing(); });
    const double firstMs = bench::NowMs() - first;
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        const double start = bench::NowMs();
        form.Dither.setPosition(i % 2 ? 75 : 50);
        ui::Application::runUntil([&] { return !form.previewing(); });
        times.push_back(bench::NowMs() - start);
    }
    ui::Application::runUntil([&] { return !form.settingsWaiting(); });
    return {bench::Median(times), firstMs};
}

struct PeakMemory {
    double privateMb = 0, workingSetMb = 0;
    DWORD exitCode = 1;
};

PeakMemory BuildCommandMemory(const std::wstring& exe, const std::wstring& folder, const std::wstring& wad) {
    PeakMemory peak;
    PROCESS_INFORMATION process;
    if (!bench::StartBuildCommand(exe, folder, wad, process))
        return peak;
    // Read while it runs: an ended process has no counters under Wine.
    do {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof(counters);
        if (GetProcessMemoryInfo(process.hProcess, &counters, sizeof(counters))) {
            peak.privateMb = std::max(peak.privateMb, static_cast<double>(counters.PeakPagefileUsage) / 1048576.0);
            peak.workingSetMb =
                std::max(peak.workingSetMb, static_cast<double>(counters.PeakWorkingSetSize) / 1048576.0);
        }
    } while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT);
    GetExitCodeProcess(process.hProcess, &peak.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return peak;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelsant_speed <scratch folder> <Pelsant.exe>\n");
        return 2;
    }
    const std::wstring scratch = argv[1];
    const std::wstring folder = scratch + L"\\pictures";
    const std::wstring wad = scratch + L"\\textures.wad";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < kTextures; ++i)
        common::WriteFileReplacing(folder + L"\\tex" + std::to_wstring(1000 + i) + L".tga",
                                   bench::NoisyTga(i % 3 == 2 ? 256 : 128, static_cast<std::uint32_t>(i)));
    const std::vector<wadscript::WadSource> sources = wadscript::PicturesInFolder(folder);
    const int cores = common::WorkerCount();

    // 1. One worker against all, each from nothing.
    const auto buildFromNothing = [&](int workers, const std::wstring& path) {
        common::SetWorkerCount(workers);
        DeleteFileW(path.c_str());
        DeleteFileW(wadscript::WadStatePath(path).c_str());
        const double start = bench::NowMs();
        wadscript::BuildWad(sources, path, wad::LumpType::Miptex);
        return bench::NowMs() - start;
    };
    const double one = buildFromNothing(1, wad + L".one");
    const double all = buildFromNothing(0, wad);
    const bool same = common::ReadFileBytes(wad + L".one") == common::ReadFileBytes(wad);
    std::printf("Build from nothing, %d textures: 1 worker %.0f ms, %d workers %.0f ms (%.2fx)\n", kTextures, one,
                cores, all, one / all);
    std::printf("= Pelsant WAD, the same bytes from 1 worker and from %d: %s (goal: equal)\n", cores,
                same ? "equal" : "DIFFERENT");

    // 2. The window while it builds.
    ui::Application::init(L"Pelsant speed");
    const std::wstring programPath = scratch + L"\\Pelsant.exe";
    const auto [idle, answers] = WindowDuringBuild(sources, scratch + L"\\window.wad", programPath);
    std::printf(
        "Window idle for 10 s (the machine's own delay): %zu no-op messages, median %.1f ms, slowest %.0f "
        "ms, %zu over 100 ms\n",
        idle.count, idle.median, idle.worst, idle.late);
    std::printf("Window during Build WAD of %d textures: %zu no-op messages, median %.1f ms, %zu over 100 ms\n",
                kTextures, answers.count, answers.median, answers.late);
    std::printf("= Pelsant window, slowest answer during Build WAD: %.0f ms (goal <= 100 ms)\n", answers.worst);

    // 3. The preview after a settings change.
    const std::wstring big = scratch + L"\\big512.tga";
    common::WriteFileReplacing(big, bench::NoisyTga(512, 99));
    const auto [afterChange, firstPreview] = PreviewAfterChange(big, programPath);
    std::printf("First preview of the 512 x 512 picture (read, palette chosen, mapped): %.0f ms\n", firstPreview);
    std::printf("= Pelsant preview of a 512 x 512 picture after a settings change: %.0f ms (goal <= 100 ms)\n",
                afterChange);

    // 4. /build of one 2048 x 2048 picture.
    const std::wstring hugeFolder = scratch + L"\\huge";
    CreateDirectoryW(hugeFolder.c_str(), nullptr);
    common::WriteFileReplacing(hugeFolder + L"\\huge.tga", bench::NoisyTga(2048, 5));
    const PeakMemory peak = BuildCommandMemory(argv[2], hugeFolder, scratch + L"\\huge.wad");
    std::printf("Pelsant.exe /build of a 2048 x 2048 picture: exit code %lu, peak working set %.1f MB\n", peak.exitCode,
                peak.workingSetMb);
    std::printf("= Pelsant /build of a 2048 x 2048 picture, peak private memory: %.1f MB (goal <= 64 MB)\n",
                peak.privateMb);
    return 0;
}

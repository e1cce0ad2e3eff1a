// Cartovex's mod autodetection over a game folder with 1,000 mod folders,
// against a listing of the same folder with one liblist.gam test per
// subfolder (paired runs). Prints milliseconds.
//   the search alone (FindMods: listing, liblist.gam tests, configuration
//   building with the settings file), and the whole Search button of the
//   autodetection window (search, list filling, map source folder tests).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ModSearch.h"
#include "Timing.h"
#include "Unit2.h"
#include "ui/Application.h"

namespace {
constexpr int kMods = 1000;
constexpr int kRuns = 7;

double MedianMs(const std::function<void()>& work) { return bench::MedianMs(work, kRuns); }

void WriteText(const std::wstring& path, const char* text) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
    CloseHandle(file);
}

void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(folder + name + L"\\");
            else
                DeleteFileW((folder + name).c_str());
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}
}  // namespace

int wmain() {
    ui::Application::init(L"cartovex_search");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"cartovex-bench-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    const std::wstring sdk = root + L"SDK\\";
    CreateDirectoryW(root.c_str(), nullptr);
    CreateDirectoryW(sdk.c_str(), nullptr);
    CreateDirectoryW((root + L"valve").c_str(), nullptr);
    WriteText(root + L"hl.exe", "MZ");
    WriteText(sdk + L"Cartovex.ini", "[Compilers]\r\ncsg=hlcsg.exe\r\n[valve0]\r\ncheckfile=dlls\\hl.dll\r\n");
    for (int i = 0; i < kMods; ++i) {
        const std::wstring mod = root + L"mod" + std::to_wstring(1000 + i);
        CreateDirectoryW(mod.c_str(), nullptr);
        WriteText(mod + L"\\liblist.gam", "game \"Bench\"\r\n");
    }
    const std::wstring gameExe = root + L"hl.exe";
    const std::wstring programPath = sdk + L"Cartovex.exe";

    // The floor: the least work a search can do, a listing of the folder and
    // one existence test of liblist.gam per subfolder.
    size_t listed = 0;
    const auto floor = [&] {
        listed = 0;
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW((root + L"*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return;
        do
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                GetFileAttributesW((root + entry.cFileName + L"\\liblist.gam").c_str()) != INVALID_FILE_ATTRIBUTES)
                ++listed;
        while (FindNextFileW(find, &entry));
        FindClose(find);
    };
    size_t found = 0;
    const auto paired =
        bench::PairedMs([&] { found = gamecfg::FindMods(gameExe, programPath).configs.size(); }, floor, 9);
    const double bare = paired.floorMs;
    gamecfg::TForm2 window(programPath);
    window.LabeledEdit1.setText(gameExe);
    window.Button2Click();  // creates the map source folders once
    const double button = MedianMs([&] { window.Button2Click(); });

    std::printf("%-48s %10.2f ms (%zu mods found, floor %zu)\n", "autodetection search (FindMods)", paired.workMs,
                found, listed);
    bench::PrintResult("Mod search over 1,000 folders", paired, 2);
    std::printf("%-48s %10.2f ms (%d entries, ratio %.1f)\n", "Search button (search + list + map folders)", button,
                window.CheckListBox1.count(), button / bare);
    RemoveTree(root);
    return 0;
}

// startwait window|exit|idle <seconds> <program> [arguments...]
//   window: milliseconds from start to the program's first visible window
//   exit:   milliseconds from start to the program's end
//   idle:   percent of one core the program uses over <seconds> once its
//           first window is visible
// The program is ended afterwards (window and idle modes).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {
double Now() {
    static LARGE_INTEGER frequency{};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool HasVisibleWindow(DWORD processId) {
    struct Search {
        DWORD pid;
        bool found;
    } search{processId, false};
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (pid == s->pid && IsWindowVisible(hwnd)) {
                s->found = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double CpuMs(HANDLE process) {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    const auto ms = [](FILETIME t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwait window|exit|idle <seconds> <program> [arguments]\n");
        return 2;
    }
    const std::wstring mode = argv[1];
    int first = 2;
    double idleSeconds = 0;
    if (mode == L"idle") {
        idleSeconds = _wtof(argv[2]);
        first = 3;
    }
    std::wstring commandLine;
    for (int i = first; i < argc; ++i)
        commandLine += (i > first ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";

    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "cannot start %ls\n", argv[first]);
        return 1;
    }
    if (mode == L"exit") {
        WaitForSingleObject(process.hProcess, INFINITE);
        std::printf("%.1f\n", Now() - start);
        return 0;
    }
    while (!HasVisibleWindow(process.dwProcessId)) {
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0 || Now() - start > 30000) {
            std::fprintf(stderr, "no window from %ls\n", argv[first]);
            return 1;
        }
    }
    const double shown = Now() - start;
    if (mode == L"window") {
        std::printf("%.1f\n", shown);
    } else {
        Sleep(1000);  // let start-up work settle
        const double cpuBefore = CpuMs(process.hProcess);
        const double wallBefore = Now();
        Sleep(static_cast<DWORD>(idleSeconds * 1000));
        const double cpu = CpuMs(process.hProcess) - cpuBefore;
        std::printf("%.3f\n", 100.0 * cpu / (Now() - wallBefore));
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 5000);
    return 0;
}

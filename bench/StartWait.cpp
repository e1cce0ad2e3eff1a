// startwait window|exit <pairs> <floor> [arguments...] -- <program> [arguments...]
//   Starts the floor and the program in turn (one warm-up run of each, then
//   <pairs> pairs) and prints
//     <median of the pairwise ratios> <program ms> <floor ms> <program peak KB> <floor peak KB>
//   with the medians of the times and of the peak working sets.
//   window: time from start to the first visible window (the process is then ended)
//   exit:   time from start to the end of the process
// startwait window|exit <program> [arguments...]
//   One run: prints the milliseconds only.
// startwait idle <seconds> <program> [arguments...]
//   Percent of one core the program uses over <seconds> once its first window
//   is visible (after a second to let start-up work settle).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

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

double PeakKb(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(process, &counters, sizeof(counters)))
        return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / 1024.0;
}

std::wstring CommandLine(wchar_t** first, wchar_t** last) {
    std::wstring line;
    for (wchar_t** a = first; a != last; ++a)
        line += (a == first ? L"\"" : L" \"") + std::wstring(*a) + L"\"";
    return line;
}

struct Run {
    double ms = -1;  // negative: no window, or the program could not start
    double peakKb = 0;
    PROCESS_INFORMATION process{};
};

// Starts the command and waits for its first visible window or its end; the
// process is left running (and its handles open) for the caller.
Run Start(std::wstring commandLine, bool toExit) {
    Run run;
    STARTUPINFOW startup{sizeof(startup)};
    const double start = Now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &run.process)) {
        std::fprintf(stderr, "cannot start %ls\n", commandLine.c_str());
        return run;
    }
    if (toExit) {
        // Polled rather than waited for, so that the peak working set is read
        // while the process still exists (Wine forgets it at the end).
        do
            run.peakKb = std::max(run.peakKb, PeakKb(run.process.hProcess));
        while (WaitForSingleObject(run.process.hProcess, 1) == WAIT_TIMEOUT);
        run.ms = Now() - start;
        return run;
    }
    while (!HasVisibleWindow(run.process.dwProcessId)) {
        if (WaitForSingleObject(run.process.hProcess, 1) == WAIT_OBJECT_0 || Now() - start > 30000) {
            std::fprintf(stderr, "no window from %ls\n", commandLine.c_str());
            return run;
        }
    }
    run.ms = Now() - start;
    run.peakKb = PeakKb(run.process.hProcess);
    return run;
}

void End(Run& run) {
    if (!run.process.hProcess)
        return;
    TerminateProcess(run.process.hProcess, 0);
    WaitForSingleObject(run.process.hProcess, 5000);
    CloseHandle(run.process.hThread);
    CloseHandle(run.process.hProcess);
}

Run Measure(const std::wstring& commandLine, bool toExit) {
    Run run = Start(commandLine, toExit);
    End(run);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Paired(int pairs, const std::wstring& floor, const std::wstring& program, bool toExit) {
    if (Measure(floor, toExit).ms < 0 || Measure(program, toExit).ms < 0)
        return 1;
    std::vector<double> ratios, programMs, floorMs, programKb, floorKb;
    for (int i = 0; i < pairs; ++i) {
        const Run a = Measure(floor, toExit);
        const Run b = Measure(program, toExit);
        if (a.ms <= 0 || b.ms < 0)
            return 1;
        ratios.push_back(b.ms / a.ms);
        programMs.push_back(b.ms);
        floorMs.push_back(a.ms);
        programKb.push_back(b.peakKb);
        floorKb.push_back(a.peakKb);
    }
    std::printf("%.3f %.1f %.1f %.0f %.0f\n", Median(ratios), Median(programMs), Median(floorMs), Median(programKb),
                Median(floorKb));
    return 0;
}

int Idle(double seconds, const std::wstring& program) {
    Run run = Start(program, false);
    if (run.ms < 0) {
        End(run);
        return 1;
    }
    Sleep(1000);
    const double cpuBefore = CpuMs(run.process.hProcess);
    const double wallBefore = Now();
    Sleep(static_cast<DWORD>(seconds * 1000));
    const double cpu = CpuMs(run.process.hProcess) - cpuBefore;
    std::printf("%.3f\n", 100.0 * cpu / (Now() - wallBefore));
    End(run);
    return 0;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: startwait window|exit [<pairs> <floor> [arguments] --] <program> [arguments]\n"
                     "       startwait idle <seconds> <program> [arguments]\n");
        return 2;
    }
    const std::wstring mode = argv[1];
    if (mode == L"idle")
        return argc < 4 ? 2 : Idle(_wtof(argv[2]), CommandLine(argv + 3, argv + argc));
    const bool toExit = mode == L"exit";
    wchar_t** separator = std::find_if(argv + 2, argv + argc, [](const wchar_t* a) { return !std::wcscmp(a, L"--"); });
    if (separator == argv + argc) {
        const Run run = Measure(CommandLine(argv + 2, argv + argc), toExit);
        if (run.ms < 0)
            return 1;
        std::printf("%.1f\n", run.ms);
        return 0;
    }
    const int pairs = _wtoi(argv[2]);
    if (pairs < 1 || separator - argv < 4 || separator + 1 == argv + argc)
        return 2;
    return Paired(pairs, CommandLine(argv + 3, separator), CommandLine(separator + 1, argv + argc), toExit);
}

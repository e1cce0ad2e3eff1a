#pragma once
// Pelsant.exe /build started as a script would, its console lines going
// nowhere, for the benches that time it or watch its memory.
#include <windows.h>

#include <string>

namespace bench {

// False when the program could not be started; else the caller waits on
// process and closes its two handles.
inline bool StartBuildCommand(const std::wstring& exe, const std::wstring& folder, const std::wstring& wad,
                              PROCESS_INFORMATION& process) {
    std::wstring commandLine = L"\"" + exe + L"\" /build \"" + folder + L"\" \"" + wad + L"\"";
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{sizeof(startup)};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul;
    process = {};
    const BOOL started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(nul);
    return started != FALSE;
}

}  // namespace bench

#include "ResCommand.h"
#include "Unit1.h"
#include "common/ProgramFolder.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // "/res" writes the RES files without a window.
    if (const auto exitCode = resgen::RunCommandLine(common::ProgramPath()))
        return *exitCode;
    return ui::RunMainForm<resgen::TForm1>(L"Dorvik");
}

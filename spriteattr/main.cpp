#include <string>

#include "Commands.h"
#include "Unit1.h"
#include "common/ConsoleOutput.h"
#include "common/ProgramFolder.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // /build, /extract and /attributes work without a window.
    if (const auto exitCode = spriteattr::RunCommandLine(common::ProgramFolder()))
        return *exitCode;
    const std::vector<std::wstring> arguments = common::ProgramArguments();
    const bool ownWindow =
        !arguments.empty() && arguments.size() <= 2 && _wcsicmp(arguments[0].c_str(), spriteattr::kWindowSwitch) == 0;
    const std::wstring spriteFile = ownWindow && arguments.size() == 2 ? arguments[1] : L"";
    ui::Application::init(L"Kestov");
    int exitCode = 1;
    ui::Application::runOnce([&] {
        spriteattr::TForm1 form(common::ProgramFolder(), ownWindow, spriteFile);
        exitCode = ui::RunWithoutShowing(form);
    });
    return exitCode;
}

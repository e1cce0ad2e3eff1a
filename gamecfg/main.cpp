#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ui::Application::init(L"Cartovex");
    int exitCode = 0;
    try {
        gamecfg::TForm1 form;
        exitCode = ui::Application::run(form);
    } catch (const std::exception& e) {
        ui::Application::showError(e);
        exitCode = 1;
    }
    return exitCode;
}

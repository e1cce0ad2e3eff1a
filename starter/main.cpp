#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ui::Application::init(L"Launcher");
    starter::TForm1 form;
    // The window never needs to be seen: the starter's whole work is one
    // launch, so it is done without showing (and flashing) the window.
    return ui::Application::runOnce([&] { form.FormShow(); });
}

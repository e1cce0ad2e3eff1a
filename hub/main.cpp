/*
 * Initialises the application before it builds and runs the hub form; a std::exception is shown
 * and exits with 1.
 */
#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        ui::Application::init(L"Mirelka");
        hub::TForm1 form;
        return ui::Application::run(form);
    } catch (const std::exception& e) {
        ui::Application::showError(e);
        return 1;
    }
}

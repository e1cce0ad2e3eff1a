#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ui::Application::init(L"Yarlen");
    pathreset::TForm1 form;
    return pathreset::RunWithoutWindow(form);
}

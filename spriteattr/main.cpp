#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ui::Application::init(L"Kestov");
    spriteattr::TForm1 form;
    return spriteattr::RunWithoutWindow(form);
}

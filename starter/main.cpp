#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ui::RunWithoutShowing<starter::TForm1>(L"Launcher"); }

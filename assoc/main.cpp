#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ui::RunMainForm<assoc::TForm1>(L"Sumbrel"); }

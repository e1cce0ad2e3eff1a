#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ui::RunMainForm<wadscript::TForm1>(L"Pelsant"); }

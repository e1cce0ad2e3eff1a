#include "Unit1.h"
#include "ui/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ui::RunWithoutShowing<pathreset::TForm1>(L"Yarlen"); }

#include "Unit1.h"

#include "common/Launch.h"
#include "common/ProgramFolder.h"
#include "ui/Application.h"

namespace starter {

TForm1::TForm1() { create({.caption = L"Form1", .width = 440, .height = 288, .outerSize = true}); }

void TForm1::FormShow() {
    const std::wstring sdk = common::ProgramFolder() + L"SDK\\";
    common::LaunchRequest FileRun1;
    FileRun1.directory = sdk;
    FileRun1.fileName = sdk + L"Bramnet.exe";
    FileRun1.parameters.clear();
    ui::Application::terminate();
    common::Execute(FileRun1);
}

}  // namespace starter

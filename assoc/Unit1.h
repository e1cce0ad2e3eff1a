#pragma once
// The registrar's window: the file types to register, the PAK program that
// opens PAK files on a double click, and the two buttons that apply the
// registrations (then the program ends) or remove them all.
#include <windows.h>

#include <string>

#include "common/LanguageIndex.h"
#include "common/ProgramFolder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"

namespace assoc {

class TForm1 : public ui::Form {
public:
    // programFolder: where SDKConfig.ini, the icons and the tools lie;
    // classRoot: the key the registrations go below.
    explicit TForm1(std::wstring programFolder = common::ProgramFolder(), HKEY classRoot = HKEY_CLASSES_ROOT);

    ui::GroupBox GroupBox1;
    ui::CheckBox CheckBox1;
    ui::GroupBox GroupBox2;
    ui::CheckBox CheckBox2;
    ui::GroupBox GroupBox3;
    ui::CheckBox CheckBox3;
    ui::RadioButton RadioButton1;
    ui::RadioButton RadioButton2;
    ui::RadioButton RadioButton3;
    ui::GroupBox GroupBox4;
    ui::CheckBox CheckBox4;
    ui::GroupBox GroupBox5;
    ui::CheckBox CheckBox5;
    ui::Button Button1;
    ui::Button Button2;

    void FormShow();
    // Any index but 0, 1 and 2 leaves every caption as it is.
    void SetLanguageTexts(common::LanguageIndex language);
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();

private:
    void createControls();

    std::wstring programFolder_;
    HKEY classRoot_;
};

}  // namespace assoc

#include "Unit1.h"

#include <array>

#include "Associations.h"
#include "common/SdkConfig.h"
#include "ui/Application.h"

namespace assoc {
namespace {
constexpr wchar_t kCaptionPrefix[] = L"Orvane Mirelka File Associator - ";
constexpr wchar_t kNoNickname[] = L"USER NOT SPECIFIED";

// One row per control that has a text: English, Ukrainian, Russian. A doubled
// "&" shows as one "&" (a single one would mark a keyboard shortcut).
using Texts = std::array<const wchar_t*, 3>;
const Texts kTexts[] = {
    {L"BSP - Half-Life compiled map", L"BSP - компільована карта Half-Life", L"BSP - скомпилированая карта Half-Life"},
    {L"MDL - Half-Life compiled model", L"MDL - компільована модель Half-Life",
     L"MDL - скомпилированая модель Half-Life"},
    {L"PAK - Half-Life/Quake package", L"PAK - пакет Half-Life/Quake", L"PAK - пакет Half-Life/Quake"},
    {L"SPR - Half-Life Sprite", L"SPR - спрайт Half-Life", L"SPR - спрайт Half-Life"},
    {L"WAD - Half-Life Texture Package", L"WAD - пакет текстур Half-Life", L"WAD - пакет текстур Half-Life"},
    {L"Associate ResGen with BSP (on RMB)", L"Асоціювати ResGen з BSP (при ПКМ)",
     L"Ассоциировать ResGen с BSP (при ПКМ)"},
    {L"Associate Pell's HLMV with MDL", L"Асоціювати Pell's HLMV з MDL", L"Ассоциировать Pell's HLMV с MDL"},
    {L"Associate PAK Managers with PAK", L"Асоціювати PAK менеджери з PAK", L"Ассоциировать PAK менеджеры с PAK"},
    {L"Default program: PakExplorer", L"Базова програма: PakExplorer", L"Базовая программа: PakExplorer"},
    {L"Default program: PakScape", L"Базова програма: PakScape", L"Базовая программа: PakScape"},
    {L"Default program: Wally", L"Базова програма: Wally", L"Базовая программа: Wally"},
    {L"Associate SPRExplorer && spr_attrib with SPR", L"Асоціювати SPRExplorer і spr_attrib з SPR",
     L"Ассоциировать SPRExplorer и spr_attrib с SPR"},
    {L"Associate Wally && wad2bmp with WAD", L"Асоціювати Wally і wad2bmp з WAD",
     L"Ассоциировать Wally и wad2bmp с WAD"},
    {L"Apply associations", L"Прийняти асоціації", L"Принять ассоциации"},
    {L"Destroy ALL associations", L"Видалити ВСІ асоціації", L"Удалить ВСЕ ассоциации"},
};
}  // namespace

TForm1::TForm1(std::wstring programFolder, HKEY classRoot)
    : programFolder_(std::move(programFolder)), classRoot_(classRoot) {
    create({.caption = L"Form1", .width = 633, .height = 336});
    createControls();

    onShow = [this] { FormShow(); };
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

void TForm1::createControls() {
    // Each type has a group box with its "Associate" check box; the PAK box
    // is taller and also holds the choice of the default PAK program. The
    // order of creation is the tab order.
    struct TypeRow {
        ui::GroupBox& box;
        ui::CheckBox& check;
        int top;
        int height;
        const wchar_t* caption;
    };
    const TypeRow rows[] = {
        {GroupBox1, CheckBox1, 8, 41, L"BSP"},   {GroupBox2, CheckBox2, 56, 41, L"MDL"},
        {GroupBox3, CheckBox3, 104, 97, L"PAK"}, {GroupBox4, CheckBox4, 208, 41, L"SPR"},
        {GroupBox5, CheckBox5, 256, 41, L"WAD"},
    };
    for (const TypeRow& row : rows) {
        row.box.create(*this, {.bounds = {8, row.top, 617, row.height}, .text = row.caption});
        // Each box starts a group of its own, so the arrow keys move among
        // the PAK radio buttons and stop at the next box.
        SetWindowLongPtrW(row.box.hwnd(), GWL_STYLE, GetWindowLongPtrW(row.box.hwnd(), GWL_STYLE) | WS_GROUP);
        row.check.create(row.box, {.bounds = {8, 16, 593, 17}, .text = L"Associate"});
        if (&row.box != &GroupBox3)
            continue;
        const struct {
            ui::RadioButton& radio;
            const wchar_t* caption;
        } radios[] = {
            {RadioButton1, L"Def Prog: PakExpl"},
            {RadioButton2, L"Def Prog: PakScape"},
            {RadioButton3, L"Def Prog: Wally"},
        };
        int top = 40;
        for (const auto& r : radios) {
            r.radio.create(GroupBox3, {.bounds = {24, top, 577, 17},
                                       .text = r.caption,
                                       .checked = &r.radio == &RadioButton1,
                                       .enabled = false,
                                       .firstInGroup = &r.radio == &RadioButton1});
            top += 16;
        }
    }
    Button1.create(*this, {.bounds = {456, 304, 163, 25}, .text = L"Button1"});
    Button2.create(*this, {.bounds = {8, 304, 273, 25}, .text = L"Button2"});
}

void TForm1::FormShow() {
    centre();
    const auto settings = common::ReadLanguageAndNickname(programFolder_ + common::kSdkConfigName, kNoNickname);
    SetLanguageTexts(settings.language);
    setText(kCaptionPrefix + settings.nickname);
}

void TForm1::SetLanguageTexts(common::LanguageIndex language) {
    if (!common::IsKnownLanguage(language))
        return;
    ui::Window* const controls[] = {&GroupBox1,    &GroupBox2, &GroupBox3, &GroupBox4,    &GroupBox5,
                                    &CheckBox1,    &CheckBox2, &CheckBox3, &RadioButton1, &RadioButton2,
                                    &RadioButton3, &CheckBox4, &CheckBox5, &Button1,      &Button2};
    static_assert(std::size(controls) == std::size(kTexts));
    for (size_t i = 0; i < std::size(controls); ++i)
        controls[i]->setText(kTexts[i][static_cast<size_t>(language)]);
}

void TForm1::CheckBox3Click() {
    const bool pak = CheckBox3.checked();
    for (ui::RadioButton* radio : {&RadioButton1, &RadioButton2, &RadioButton3})
        radio->setEnabled(pak);
}

void TForm1::Button1Click() {
    AssociationChoice choice;
    choice.BSP = CheckBox1.checked();
    choice.MDL = CheckBox2.checked();
    choice.PAK = CheckBox3.checked();
    choice.SPR = CheckBox4.checked();
    choice.WAD = CheckBox5.checked();
    choice.PakDefault = RadioButton3.checked()   ? PakProgram::Wally
                        : RadioButton2.checked() ? PakProgram::PakScape
                                                 : PakProgram::PakExplorer;
    // A failed apply throws past this line: the error is shown and the
    // window stays, so the user can see what went wrong and try again.
    ApplyAssociations(classRoot_, programFolder_, choice);
    ui::Application::terminate();
}

void TForm1::Button2Click() { RemoveAllAssociations(classRoot_); }

}  // namespace assoc

// The four front ends with the ".def" files that ship beside them follow the
// language chosen in the hub's menu.
#include <gtest/gtest.h>

#include <functional>

#include "bspview/Unit1.h"
#include "gamecfg/Unit1.h"
#include "hub/Unit1.h"
#include "resgen/Unit1.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "wadscript/Unit1.h"

using namespace testing_support;

namespace {

struct FrontEnd {
    const wchar_t* name;
    const wchar_t* shippedDef;  // below the source tree
    // Opens the program from the folder and gives one text its language sets.
    std::function<std::wstring(const std::wstring& folder)> shownText;
};

template <class Form>
std::function<std::wstring(const std::wstring&)> Shown(std::function<std::wstring(Form&)> text,
                                                       const wchar_t* program) {
    return [text, program](const std::wstring& folder) {
        Form form(folder + program);
        form.show();
        return text(form);
    };
}

// Cartovex and Strathen take the folder and the program path apart.
template <class Form>
std::function<std::wstring(const std::wstring&)> ShownInFolder(std::function<std::wstring(Form&)> text,
                                                               const wchar_t* program) {
    return [text, program](const std::wstring& folder) {
        Form form(folder, folder + program);
        form.show();
        return text(form);
    };
}

const FrontEnd kFrontEnds[] = {
    {L"Cartovex", L"gamecfg/Cartovex.def",
     ShownInFolder<gamecfg::TForm1>([](gamecfg::TForm1& f) { return f.Button1.text(); }, L"Cartovex.exe")},
    {L"Strathen", L"bspview/Strathen.def",
     ShownInFolder<bspview::TForm1>([](bspview::TForm1& f) { return f.HLEXE_Set.text(); }, L"Strathen.exe")},
    {L"Pelsant", L"wadscript/Pelsant.def",
     Shown<wadscript::TForm1>([](wadscript::TForm1& f) { return f.Button1.text(); }, L"Pelsant.exe")},
    {L"Dorvik", L"resgen/Dorvik.def",
     Shown<resgen::TForm1>([](resgen::TForm1& f) { return f.Button4.text(); }, L"Dorvik.exe")},
};

TEST(FrontEndLanguages, TheShippedRedirectionFilesFollowTheHubsLanguageMenu) {
    ui::Application::init(L"Mirelka");
    TempFolder sdk(L"SDK");
    for (const FrontEnd& program : kFrontEnds) {
        const std::string shipped = ReadBytes(MIRELKA_SOURCE_DIR + std::wstring(program.shippedDef));
        ASSERT_FALSE(shipped.empty()) << Utf8(program.shippedDef);
        WriteBytes(sdk / (program.name + std::wstring(L".def")), shipped);
        // Without the redirection each would read its own file: Russian.
        WriteBytes(sdk / (program.name + std::wstring(L".ini")), "[General]\r\nLanguage=2\r\n");
    }
    hub::TForm1 hub(sdk.path());
    hub.show();

    struct Case {
        std::function<void()> choose;
        std::vector<std::wstring> texts;  // Cartovex, Strathen, Pelsant, Dorvik
    };
    const Case cases[] = {
        {[&] { hub.LanguageClick(common::kUkrainian); }, {L"Перейменувати", L"Огляд...", L"Додати", L"Зробити!"}},
        {[&] { hub.LanguageClick(common::kEnglish); }, {L"Rename", L"Browse...", L"Add", L"Do it!"}},
    };
    ErrorCapture errors;  // Cartovex finds no GameCfg.wc here; that is no matter
    for (const Case& c : cases) {
        c.choose();
        std::vector<std::wstring> shown;
        for (const FrontEnd& program : kFrontEnds)
            shown.push_back(program.shownText(sdk.path()));
        EXPECT_EQ(shown, c.texts) << ReadBytes(sdk / L"SDKConfig.ini");
    }
}

}  // namespace

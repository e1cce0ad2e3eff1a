#include <gtest/gtest.h>

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/IniFile.h"
#include "common/Launch.h"
#include "common/SharedTexts.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

namespace {
std::wstring MessageOfCall(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.message();
    }
    return L"(no error)";
}
}  // namespace

TEST(SharedTexts, RefusalsAreInTheLanguageThatTheProgramSet) {
    const struct {
        LanguageIndex language;
        const wchar_t* refusal;
        const wchar_t* cannotStart;
        const wchar_t* unableToWrite;
    } cases[] = {
        {kEnglish,
         L"\"Ren\u00E9\" cannot be stored in \"C:\\x.ini\": the character \"\u00E9\" is not in the Windows-1251 code "
         L"page. Nothing was written",
         L"Cannot start \"", L"Unable to write to "},
        {kUkrainian,
         L"\"Ren\u00E9\" не можна зберегти в \"C:\\x.ini\": символу \"\u00E9\" немає в кодовій сторінці "
         L"Windows-1251. Нічого не записано",
         L"Не вдається запустити \"", L"Не вдається записати в "},
        {kRussian,
         L"\"Ren\u00E9\" нельзя сохранить в \"C:\\x.ini\": символа \"\u00E9\" нет в кодовой странице "
         L"Windows-1251. Ничего не записано",
         L"Не удаётся запустить \"", L"Не удаётся записать в "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const MessageLanguageScope scope(c.language);
        EXPECT_EQ(MessageOfCall([] { Cp1251Exact(L"Ren\u00E9", L"C:\\x.ini"); }), c.refusal);

        TempFolder folder;
        const std::wstring missing = folder / L"missing.exe";
        EXPECT_EQ(MessageOfCall([&] { Execute({.fileName = missing}); }),
                  c.cannotStart + missing + L"\": " + SystemMessage(ERROR_FILE_NOT_FOUND));

        // A folder in the file's place cannot be replaced.
        const std::wstring blocked = folder / L"blocked.ini";
        CreateDirectoryW(blocked.c_str(), nullptr);
        EXPECT_EQ(MessageOfCall([&] { IniFile(blocked).writeString(L"General", L"Language", L"1"); }),
                  c.unableToWrite + blocked + L": " + SystemMessage(ERROR_ACCESS_DENIED));
    }
}

TEST(SharedTexts, AnUnknownLanguageKeepsThePreviousOne) {
    const MessageLanguageScope scope(kRussian);
    for (const LanguageIndex unknown : {-1, 3, 7}) {
        SetMessageLanguage(unknown);
        EXPECT_EQ(MessageLanguage(), kRussian) << unknown;
    }
}

// Each row fills the same places: a translation that dropped one would lose
// the file's name from the message.
TEST(SharedTexts, EveryLanguageHasEveryPlace) {
    const auto places = [](const wchar_t* text) {
        std::wstring found;
        for (const wchar_t* p = text; *p; ++p)
            if (p[0] == L'%' && p[1] >= L'1' && p[1] <= L'9')
                found += p[1];
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto texts = [](const SharedTexts& row) {
        return std::vector<const wchar_t*>{row.cannotStore,      row.cannotStart,    row.cannotOpen,
                                           row.cannotRead,       row.cannotWrite,    row.unableToWrite,
                                           row.fileDialogFailed, row.unexpectedError};
    };
    const auto english = texts(kSharedTexts[0]);
    for (size_t language = 1; language < 3; ++language) {
        const auto translated = texts(kSharedTexts[language]);
        for (size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(places(translated[i]), places(english[i])) << language << " " << i;
            EXPECT_NE(std::wstring(translated[i]), english[i]) << language << " " << i;
        }
    }
}

#include "Warnings.h"

#include "Texts.h"
#include "common/PathText.h"
#include "common/FillText.h"

namespace wadscript {
namespace {

// A list of 1000 failing entries would not fit on the screen.
constexpr size_t kListedEntries = 12;

// Any index but 0, 1 and 2 keeps the designed texts, which are English.
const WarningTexts& TextsFor(common::LanguageIndex language) { return common::RowFor(kWarnings, language); }

std::wstring Describe(const Finding& finding, const WarningTexts& texts) {
    const auto& d = finding.details;
    auto detail = [&](size_t i) { return i < d.size() ? std::wstring_view(d[i]) : std::wstring_view(); };
    return common::FillText(texts.problems[static_cast<size_t>(finding.problem)], {detail(0), detail(1), detail(2)});
}

}  // namespace

std::wstring KeepQuestion(const Lumpy& entry, const std::vector<Finding>& findings, common::LanguageIndex language) {
    const WarningTexts& texts = TextsFor(language);
    std::wstring lines;
    for (const Finding& finding : findings)
        lines += (lines.empty() ? L"- " : L"\n- ") + Describe(finding, texts);
    return common::FillText(texts.keepQuestion, {entry.TextureName, common::NamePart(entry.SourcePath), lines});
}

std::wstring LaunchQuestion(const std::vector<Lumpy>& entries, const std::vector<std::vector<Finding>>& findings,
                            common::LanguageIndex language) {
    const WarningTexts& texts = TextsFor(language);
    std::wstring lines;
    size_t failing = 0;
    for (size_t i = 0; i < entries.size() && i < findings.size(); ++i) {
        if (findings[i].empty())
            continue;
        if (++failing > kListedEntries)
            continue;
        std::wstring line = ListLine(entries[i]) + L": ";
        for (size_t f = 0; f < findings[i].size(); ++f)
            line += (f == 0 ? L"" : L"; ") + Describe(findings[i][f], texts);
        lines += (lines.empty() ? L"" : L"\n") + line;
    }
    if (failing == 0)
        return {};
    if (failing > kListedEntries)
        lines += L"\n" + common::FillText(texts.more, {std::to_wstring(failing - kListedEntries)});
    return common::FillText(texts.launchQuestion, {std::to_wstring(failing), std::to_wstring(entries.size()), lines});
}

}  // namespace wadscript

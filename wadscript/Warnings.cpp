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

// The detail that is a count, with its noun in the right form.
struct CountedDetail {
    Problem problem;
    size_t detail;
    common::Plural WarningTexts::*noun;
};
constexpr CountedDetail kCountedDetails[] = {
    {Problem::NameTooLong, 0, &WarningTexts::characters},
    {Problem::NotEightBit, 0, &WarningTexts::bits},
    {Problem::HeaderNotForty, 0, &WarningTexts::bytes},
    {Problem::LumpTooLarge, 2, &WarningTexts::bytes},
};

std::wstring Describe(const Finding& finding, const WarningTexts& texts, common::LanguageIndex language) {
    std::vector<std::wstring> d = finding.details;
    d.resize(3);
    for (const CountedDetail& counted : kCountedDetails)
        if (counted.problem == finding.problem && !d[counted.detail].empty())
            d[counted.detail] = common::CountText(texts.*counted.noun, std::stoull(d[counted.detail]), language);
    return common::FillText(texts.problems[static_cast<size_t>(finding.problem)], {d[0], d[1], d[2]});
}

}  // namespace

std::wstring KeepQuestion(const Lumpy& entry, const std::vector<Finding>& findings, common::LanguageIndex language) {
    const WarningTexts& texts = TextsFor(language);
    std::wstring lines;
    for (const Finding& finding : findings)
        lines += (lines.empty() ? L"- " : L"\n- ") + Describe(finding, texts, language);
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
            line += (f == 0 ? L"" : L"; ") + Describe(findings[i][f], texts, language);
        lines += (lines.empty() ? L"" : L"\n") + line;
    }
    if (failing == 0)
        return {};
    if (failing > kListedEntries)
        lines += L"\n" + common::FillText(texts.more, {std::to_wstring(failing - kListedEntries)});
    return common::FillText(texts.launchQuestion, {std::to_wstring(failing),
                                                   common::CountText(texts.textures, entries.size(), language), lines});
}

}  // namespace wadscript

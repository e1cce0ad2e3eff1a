#include "CommandLine.h"

#include <algorithm>

#include "FillText.h"
#include "SharedTexts.h"

namespace common {

std::optional<std::wstring> QuotedArgument(std::wstring_view text) {
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return c == L'"' || c < L' '; }))
        return std::nullopt;
    const size_t kept = text.find_last_not_of(L'\\');
    const size_t trailing = text.size() - (kept == std::wstring_view::npos ? 0 : kept + 1);
    return L'"' + std::wstring(text) + std::wstring(trailing, L'\\') + L'"';
}

std::optional<std::wstring> HiddenQuote(std::wstring_view argument, LanguageIndex language) {
    const size_t quote = argument.find(L'"');
    if (quote == std::wstring_view::npos)
        return std::nullopt;
    return FillText(RowFor(kSharedTexts, language).quoteHidden,
                    {L"\"" + std::wstring(argument.substr(0, quote)) + L"\\\""});
}

}  // namespace common

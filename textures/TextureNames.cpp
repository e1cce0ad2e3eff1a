#include "textures/TextureNames.h"

namespace textures {
namespace {

// Punctuation a texture name may hold. The double quote would end the token
// in a map file and the semicolon start a comment in a texture script.
constexpr std::wstring_view kPunctuation = L"!#$%&'()*+,-./:<=>?@[\\]^_`{|}~";

bool IsKept(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           kPunctuation.find(c) != std::wstring_view::npos;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<NameProblem> CheckTextureName(std::wstring_view name) {
    if (name.empty())
        return {{NameFault::Empty, {}}};
    std::vector<NameProblem> problems;
    if (name.size() > kMaxNameLength)
        problems.push_back({NameFault::TooLong, std::to_wstring(name.size())});
    bool blank = false;
    std::wstring others;
    for (const wchar_t c : name) {
        if (IsBlank(c)) {
            blank = true;
        } else if (!IsKept(c)) {
            const std::wstring quoted = L"\"" + std::wstring(1, c) + L"\"";
            if (others.find(quoted) == std::wstring::npos)
                others += (others.empty() ? L"" : L", ") + quoted;
        }
    }
    if (blank)
        problems.push_back({NameFault::HasBlank, {}});
    if (!others.empty())
        problems.push_back({NameFault::HasOtherCharacter, others});
    return problems;
}

}  // namespace textures

#include "PathText.h"

namespace common {
namespace {

constexpr std::wstring_view kSeparators = L"\\:";

}  // namespace

std::wstring FolderPart(std::wstring_view path) {
    const size_t at = path.find_last_of(kSeparators);
    return at == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, at + 1));
}

std::wstring NamePart(std::wstring_view path) {
    const size_t at = path.find_last_of(kSeparators);
    return std::wstring(at == std::wstring_view::npos ? path : path.substr(at + 1));
}

std::wstring ExtensionPart(std::wstring_view path) {
    const std::wstring name = NamePart(path);
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

std::wstring StemPart(std::wstring_view path) {
    std::wstring name = NamePart(path);
    name.resize(name.size() - ExtensionPart(name).size());
    return name;
}

std::wstring LowerLatin(std::wstring_view text) {
    std::wstring lowered(text);
    for (wchar_t& c : lowered)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return lowered;
}

std::wstring ChangeExtension(std::wstring_view path, std::wstring_view extension) {
    const size_t nameStart = path.size() - NamePart(path).size();
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring_view::npos || dot < nameStart)
        return std::wstring(path) + std::wstring(extension);
    return std::wstring(path.substr(0, dot)) + std::wstring(extension);
}

std::wstring StripTrailingSeparators(std::wstring_view text) {
    while (!text.empty() && (text.back() == L'\\' || text.back() == L'/'))
        text.remove_suffix(1);
    return std::wstring(text);
}

}  // namespace common

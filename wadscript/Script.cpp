#include "Script.h"

#include <algorithm>

#include "Texts.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/PathText.h"
#include "common/FillText.h"

namespace wadscript {
namespace {

// Refuses text that Windows-1251 cannot hold: it would turn into '?'.
const std::wstring& Encodable(const std::wstring& text, common::LanguageIndex language) {
    if (const auto character = common::FirstNonCp1251(text))
        throw common::Error(common::FillText(MessagesFor(language).notCp1251, {text, *character}));
    return text;
}

void AddLine(std::string& script, const std::wstring& line) {
    script += common::WideToCp1251(line);
    script += "\r\n";
}

bool HasControl(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; });
}

// Windows allows neither quotes nor control characters in file names; a
// path holding one did not come from a dialog and would end its quotes.
// Only A to Z are lowered.
std::wstring Quoted(const std::wstring& path, common::LanguageIndex language) {
    if (HasControl(path) || path.find(L'"') != std::wstring::npos)
        throw common::Error(common::FillText(MessagesFor(language).badScriptPath, {path}));
    return L"\"" + common::LowerLatin(Encodable(path, language)) + L"\"";
}

}  // namespace

std::wstring ListLine(const Lumpy& entry) { return common::NamePart(entry.SourcePath) + L" " + entry.TextureName; }

void CheckTextureName(const std::wstring& name, common::LanguageIndex language) {
    if (HasControl(name))
        throw common::Error(MessagesFor(language).controlInName);
}

std::string BuildTextureScript(const std::wstring& wadPath, const std::vector<Lumpy>& entries, wad::LumpType kind,
                               common::LanguageIndex language) {
    const std::wstring grab = kind == wad::LumpType::Miptex ? L" miptex " : L" qpic ";
    std::string script;
    AddLine(script, L"$DEST " + Quoted(wadPath, language));
    for (const Lumpy& entry : entries) {
        CheckTextureName(entry.TextureName, language);
        AddLine(script, L"$loadbmp " + Quoted(entry.SourcePath, language));
        AddLine(script, common::LowerLatin(Encodable(entry.TextureName, language)) + grab + std::to_wstring(entry.X) +
                            L" " + std::to_wstring(entry.Y) + L" " + std::to_wstring(entry.Width) + L" " +
                            std::to_wstring(entry.Height));
    }
    return script;
}

}  // namespace wadscript

/*
 * Shows the contents of one opened WAD or map in a window and writes parts of it back to disk as
 * pictures, as a WAD or as a map without its textures. Open keeps the parsed file in file_, and
 * refill turns its textures into list lines in the same order, so an index in the list is also an
 * index into file_->textures; the preview and the picture export rely on this. Work that needs a
 * file stops quietly while file_ is empty. Putting the main window's list into a WAD is left to
 * the onUpdateWad callback.
 */
#include "WadBrowser.h"

#include <cwchar>

#include "ExtractTexts.h"
#include "game/MapTexts.h"
#include "Preview.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/SharedTexts.h"
#include "ui/Dialogs.h"

namespace wadscript {
namespace {

// At least two digits, so type 5 gives "05" and 67 gives "43"; a byte never needs more than two.
std::wstring Hex(std::uint8_t type) {
    wchar_t text[8];
    std::swprintf(text, 8, L"%02X", type);
    return text;
}

// name, kind, size, bytes: one line of the list, its columns at the tab stops.
std::wstring ListLine(const TextureFile& file, const FileTexture& texture, const ExtractTexts& texts) {
    std::wstring kind = texture.kind == FileLumpKind::Miptex ? texts.kindMiptex
                        : texture.kind == FileLumpKind::Qpic ? texts.kindQpic
                        : texture.kind == FileLumpKind::Font ? texts.kindFont
                                                             : common::FillText(texts.kindUnknown, {Hex(texture.type)});
    // For a map the column tells whether the texture's pixels are in the map, in place of the lump
    // kind chosen above.
    if (file.map)
        kind = texture.embedded ? texts.embedded : texts.referenced;
    // With no width the text is empty, but its tab is still written below, so the byte count keeps
    // its column.
    const std::wstring size =
        texture.width > 0 ? std::to_wstring(texture.width) + L" × " + std::to_wstring(texture.height) : L"";
    std::wstring line = common::Cp1251ToWide(texture.name) + L"\t" + kind + L"\t" + size + L"\t" +
                        std::to_wstring(texture.bytes.size());
    // The fifth column exists only for a damaged texture.
    if (!texture.fault.empty())
        line += L"\t" + common::FillText(texts.damaged, {texture.fault});
    return line;
}

}  // namespace

WadBrowser::WadBrowser(HWND owner) {
    const ExtractTexts& english = ExtractTextsFor(common::kEnglish);
    create({.caption = L"Pelsant", .width = 609, .height = 433, .owner = owner});
    // Four tab stops for the five columns of ListLine; a column added there needs a stop here.
    LumpList.create(*this, {.bounds = {8, 8, 361, 393}, .multiSelect = true, .tabStops = {120, 250, 310, 365}});
    constexpr COLORREF kImageBackground = RGB(0x50, 0x50, 0x50);
    Preview.create(*this, {.bounds = {376, 8, 225, 225}, .background = kImageBackground});
    LumpInfo.create(*this, {.bounds = {376, 238, 225, 28}, .wordWrap = true});
    struct ButtonPlace {
        ui::Button& button;
        const wchar_t* caption;
        int top;
    };
    // UpdateWad and EmbeddedToWad share the place at 354, because refill shows the first for a WAD
    // only and the second for a map only.
    const ButtonPlace buttons[] = {{TakeSelected, english.takeSelected, 270},
                                   {TakeAll, english.takeAll, 300},
                                   {UpdateWad, english.updateWad, 354},
                                   {EmbeddedToWad, english.embeddedToWad, 354},
                                   {StripMap, english.stripMap, 384}};
    for (const auto& [button, caption, top] : buttons)
        button.create(*this, {.bounds = {376, top, 225, 25}, .text = caption});
    MipLevels.create(*this, {.bounds = {376, 330, 225, 17}, .text = english.mipLevels});
    Summary.create(*this, {.bounds = {8, 410, 593, 15}});

    LumpList.onSelectionChange = [this] { LumpListChange(); };
    TakeSelected.onClick = [this] { TakeSelectedClick(); };
    TakeAll.onClick = [this] { TakeAllClick(); };
    UpdateWad.onClick = [this] { UpdateWadClick(); };
    EmbeddedToWad.onClick = [this] { EmbeddedToWadClick(); };
    StripMap.onClick = [this] { StripMapClick(); };
    // The dialog asks before an existing file is replaced, so the click handlers write without
    // asking again.
    WadDialog = {.defaultExtension = L".wad", .fileMustExist = false, .overwritePrompt = true};
    MapDialog = {.defaultExtension = L".bsp", .fileMustExist = false, .overwritePrompt = true};
}

// An unknown language changes nothing: the texts and language_ stay as they were.
void WadBrowser::SetLanguageTexts(common::LanguageIndex language) {
    if (!common::IsKnownLanguage(language))
        return;
    language_ = language;
    const ExtractTexts& texts = ExtractTextsFor(language);
    const std::pair<ui::Window*, const wchar_t*> places[] = {
        {&TakeSelected, texts.takeSelected},   {&TakeAll, texts.takeAll},
        {&MipLevels, texts.mipLevels},         {&UpdateWad, texts.updateWad},
        {&EmbeddedToWad, texts.embeddedToWad}, {&StripMap, texts.stripMap},
    };
    for (const auto& [window, text] : places)
        window->setText(text);
    FolderDialog.title = texts.folderTitle;
    WadDialog.title = texts.wadTitle;
    WadDialog.filter = texts.wadFilter;
    MapDialog.title = texts.mapTitle;
    MapDialog.filter = texts.mapFilter;
    // The list lines and the summary hold translated words, so they are made again; without a file
    // refill must not run.
    if (file_)
        refill();
}

void WadBrowser::Open(const std::wstring& path, common::LanguageIndex language) {
    SetLanguageTexts(language);
    // Dropped before the new file is read, so a throw leaves file_ empty and not holding the old
    // file. For the same reason path must not refer to file_->path, which ends here.
    file_.reset();
    file_ = OpenTextureFile(path, language_);
    const std::wstring folder = common::FolderPart(path);
    FolderDialog.initialFolder = folder;
    WadDialog.initialFolder = folder;
    MapDialog.initialFolder = folder;
    refill();
}

// Needs file_ to be set, as it is read without a check; both callers see to that.
void WadBrowser::refill() {
    const ExtractTexts& texts = ExtractTextsFor(language_);
    const bool map = file_->map.has_value();
    setText(L"Pelsant - " + common::NamePart(file_->path));
    // Thousands of lines would otherwise be painted one by one.
    SendMessageW(LumpList.hwnd(), WM_SETREDRAW, FALSE, 0);
    LumpList.clear();
    for (const FileTexture& texture : file_->textures)
        LumpList.add(ListLine(*file_, texture, texts));
    // Turning redraw on again does not paint what changed meanwhile, so the whole list is then
    // marked for painting.
    SendMessageW(LumpList.hwnd(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(LumpList.hwnd(), nullptr, TRUE);
    Summary.setText(map ? MapSummaryText(file_->path, file_->textures.size(), EmbeddedCount(*file_), language_)
                        : SummaryText(file_->path, file_->textures.size(), file_->bytes.size(), language_));
    UpdateWad.setVisible(!map);
    EmbeddedToWad.setVisible(map);
    StripMap.setVisible(map);
    // Windows sends no selection notice for changes made by code, so the preview and info are
    // brought up to date here.
    LumpListChange();
}

void WadBrowser::LumpListChange() {
    const int focused = LumpList.focusedIndex();
    const std::vector<int> selected = LumpList.selectedIndices();
    Preview.clear();
    // In a list with multiple selection a line can have the focus without being selected, so both
    // are checked; with several selected, the focused one is shown.
    if (!file_ || selected.empty() || focused < 0 || static_cast<size_t>(focused) >= file_->textures.size()) {
        LumpInfo.setText(ExtractTextsFor(language_).selectLumps);
        return;
    }
    const FileTexture& texture = file_->textures[static_cast<size_t>(focused)];
    LumpInfo.setText(LumpList.item(focused));
    // Nothing to draw for an unknown kind or a texture the map only names; its list line stays as
    // the info.
    if (texture.kind == FileLumpKind::Unknown || (file_->map && !texture.embedded))
        return;
    // A picture that cannot be decoded leaves the preview empty and puts the reason in place of
    // the list line.
    try {
        const imaging::Picture shown = imaging::Expanded(PictureOf(*file_, texture));
        Preview.setPixels(shown.width, shown.height, ShownPixels(shown));
    } catch (const common::Error& e) {
        LumpInfo.setText(common::FillText(ExtractTextsFor(language_).damaged, {e.message()}));
    }
}

void WadBrowser::takeOut(const std::vector<size_t>& which) {
    if (!file_)
        return;
    const auto folder = ui::FolderDialog(hwnd(), FolderDialog);
    if (!folder)
        return;
    // The callback asks about files that would be replaced; a refusal comes back as declined and
    // ends without a message.
    const WrittenPictures written = WritePictures(
        *file_, which, *folder, MipLevels.checked(), language_,
        [this](const std::vector<std::wstring>& files) { return ui::ConfirmReplacing(hwnd(), files, language_); });
    if (written.declined)
        return;
    // Lumps left out are named first, one to a line, and the count of pictures written comes last.
    std::wstring lines;
    for (const std::wstring& line : written.leftOut)
        lines += line + L"\n";
    lines += WrotePicturesText(written.written.size(), *folder, language_);
    ui::ShowMessage(hwnd(), lines, MB_ICONINFORMATION | MB_OK);
}

void WadBrowser::TakeSelectedClick() {
    std::vector<size_t> which;
    for (const int index : LumpList.selectedIndices())
        which.push_back(static_cast<size_t>(index));
    if (which.empty())
        throw common::Error(ExtractTextsFor(language_).selectLumps);
    takeOut(which);
}

void WadBrowser::TakeAllClick() {
    if (!file_)
        return;
    std::vector<size_t> all(file_->textures.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    takeOut(all);
}

void WadBrowser::UpdateWadClick() {
    if (!file_ || file_->map || !onUpdateWad)
        return;
    onUpdateWad(file_->path);
}

void WadBrowser::EmbeddedToWadClick() {
    if (!file_ || !file_->map)
        return;
    // Built before the dialog opens, so a failure is reported before the user has chosen a path.
    const std::string wad = EmbeddedWad(*file_, language_);
    const auto path = ui::SaveFileDialog(hwnd(), WadDialog);
    if (!path)
        return;
    common::WriteFileReplacing(*path, wad);
    ui::ShowMessage(hwnd(), WroteWadText(*path, EmbeddedCount(*file_), file_->path, language_),
                    MB_ICONINFORMATION | MB_OK);
}

void WadBrowser::StripMapClick() {
    if (!file_ || !file_->map)
        return;
    // Stripped in memory before a path is asked for; a map fault becomes a common::Error naming
    // the file, in the window's language.
    std::string stripped;
    try {
        stripped = bsp::StrippedBsp(*file_->map);
    } catch (const bsp::BspError& e) {
        throw common::Error(game::MapFaultText(e, file_->path, language_));
    }
    MapDialog.initialFolder = common::FolderPart(file_->path);
    const auto path = ui::SaveFileDialog(hwnd(), MapDialog);
    if (!path)
        return;
    const size_t embedded = EmbeddedCount(*file_);
    // Signed, since an unsigned difference would wrap if the result were larger: 5000 bytes
    // stripped to 3200 gives 1800, and 3200 to 3300 gives -100.
    const auto saved = static_cast<long long>(file_->bytes.size()) - static_cast<long long>(stripped.size());
    common::WriteFileReplacing(*path, stripped);
    ui::ShowMessage(hwnd(), WroteMapText(*path, embedded, saved, language_), MB_ICONINFORMATION | MB_OK);
    // Written over itself, the map is read again.
    if (_wcsicmp(path->c_str(), file_->path.c_str()) == 0)
        Open(*path, language_);
}

}  // namespace wadscript

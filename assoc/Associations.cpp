#include "Associations.h"

#include <shlobj.h>

#include "RegistryKeys.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/SystemLibrary.h"

namespace assoc {
namespace {
constexpr wchar_t Q = L'"';

struct TypeInfo {
    const wchar_t* extension;
    const wchar_t* className;
    const wchar_t* description;
    const wchar_t* iconFile;
};

const TypeInfo& InfoOf(FileType type) {
    static const TypeInfo kTypes[] = {
        {L".bsp", L"MRLKA.BSP", L"Half-Life compiled map", L"BSPICON.ico"},
        {L".mdl", L"MRLKA.MDL", L"Half-Life compiled model", L"MDLICON.ico"},
        {L".pak", L"MRLKA.PAK", L"Half-Life/Quake package", L"PAKICON.ico"},
        {L".spr", L"MRLKA.SPR", L"Half-Life sprite", L"SPRICON.ico"},
        {L".wad", L"MRLKA.WAD", L"Half-Life texture package", L"WADICON.ico"},
    };
    return kTypes[static_cast<int>(type)];
}

std::wstring WithTrailingBackslash(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

// The shell replaces "%1", "%L", "%VAR%" and the like in a command before it
// runs it, and reads "%%" as one "%". A folder named, say, "50%1 off" must
// reach the command as it is, so its percent signs are doubled there.
std::wstring ForCommand(const std::wstring& folder) {
    std::wstring escaped;
    for (const wchar_t c : folder) {
        escaped += c;
        if (c == L'%')
            escaped += L'%';
    }
    return escaped;
}

// Q F program Q: a tool of the program folder, quoted so that blanks in the
// folder keep the path whole.
std::wstring QuotedTool(const std::wstring& commandFolder, const wchar_t* program) {
    return Q + commandFolder + program + Q;
}

const std::wstring kFileArgument = std::wstring(1, Q) + L"%1" + Q;
const std::wstring kDdeOpen = L"[open(" + kFileArgument + L")]";

void AddPakVerbs(std::vector<RegistryEntry>& entries, const std::wstring& cls, const std::wstring& folder,
                 PakProgram pakDefault) {
    struct PakVerb {
        PakProgram program;
        const wchar_t* verb;
        const wchar_t* menuText;
        std::wstring command;
        bool dde;
    };
    const PakVerb verbs[] = {
        {PakProgram::PakExplorer, L"expl", L"Open with PAK-explorer",
         QuotedTool(folder, L"pakexpl.exe") + L" " + kFileArgument, false},
        {PakProgram::PakScape, L"scape", L"Open with PakScape",
         QuotedTool(folder, L"pakscape.exe") + L" " + kFileArgument, false},
        {PakProgram::Wally, L"wally", L"Open with Wally", QuotedTool(folder, L"wally.exe") + L" /dde", true},
    };
    for (const PakVerb& v : verbs) {
        const std::wstring key = cls + L"\\shell\\" + (v.program == pakDefault ? L"open" : v.verb);
        entries.push_back({key, v.menuText});
        entries.push_back({key + L"\\command", v.command});
        if (v.dde)
            entries.push_back({key + L"\\ddeexec", kDdeOpen});
    }
}
}  // namespace

std::wstring ClassKeyName(FileType type) { return InfoOf(type).className; }
std::wstring ExtensionKeyName(FileType type) { return InfoOf(type).extension; }

std::vector<RegistryEntry> RegistrationEntries(FileType type, const std::wstring& programFolder,
                                               PakProgram pakDefault) {
    const TypeInfo& info = InfoOf(type);
    const std::wstring folder = WithTrailingBackslash(programFolder);
    const std::wstring tools = ForCommand(folder);
    const std::wstring cls = info.className;
    const std::wstring shell = cls + L"\\shell\\";

    std::vector<RegistryEntry> entries{
        {info.extension, cls},
        {cls, info.description},
        {cls + L"\\DefaultIcon", Q + folder + info.iconFile + Q},
    };
    switch (type) {
    case FileType::BSP:
        // The do-nothing program of the program folder, named by its full
        // path: a bare name would run whatever "blank.exe" the shell finds
        // first, one planted beside a downloaded map included.
        entries.push_back({shell + L"open\\command", QuotedTool(tools, L"blank.exe") + L" " + kFileArgument});
        entries.push_back({shell + L"resgen", L"Create RES file"});
        // Without the outside generator, Dorvik writes the RES file itself.
        entries.push_back(
            {shell + L"resgen\\command", common::FileExists(folder + L"resgen.exe")
                                             ? QuotedTool(tools, L"resgen.exe") + L" -f " + kFileArgument + L" -o"
                                             : QuotedTool(tools, L"Dorvik.exe") + L" /res " + kFileArgument});
        break;
    case FileType::MDL:
        entries.push_back({shell + L"open", L"Open with HLMV"});
        entries.push_back({shell + L"open\\command", QuotedTool(tools, L"hlmv.exe") + L" " + kFileArgument});
        break;
    case FileType::PAK: AddPakVerbs(entries, cls, tools, pakDefault); break;
    case FileType::SPR:
        entries.push_back({shell + L"open", L"Open with SpriteExplorer"});
        entries.push_back({shell + L"open\\command", QuotedTool(tools, L"SprExplorer.exe") + L" " + kFileArgument});
        entries.push_back({shell + L"attrib", L"Edit sprite attributes"});
        entries.push_back({shell + L"attrib\\command", QuotedTool(tools, L"spr_attrib.exe") + L" " + kFileArgument});
        break;
    case FileType::WAD:
        entries.push_back({shell + L"open", L"Open with Wally"});
        entries.push_back({shell + L"open\\command", QuotedTool(tools, L"Wally.exe") + L" /dde"});
        entries.push_back({shell + L"open\\ddeexec", kDdeOpen});
        entries.push_back({shell + L"extract", L"Extract textures to BMP"});
        entries.push_back(
            {shell + L"extract\\command", QuotedTool(tools, L"wad2bmp\\wad2bmp.exe") + L" -p " + kFileArgument});
        break;
    }
    return entries;
}

namespace {
// Explorer caches icons and verbs; without this it shows the old ones until
// the next logon. Sent also when an operation ends early, since what was
// written or deleted before stays.
class ShellNotifier {
public:
    ~ShellNotifier() {
        static common::SystemFunction<decltype(SHChangeNotify)> shChangeNotify{L"shell32.dll", "SHChangeNotify"};
        if (changed) {
            try {
                shChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
            } catch (const common::Error&) {
                // Without the shell there is no cache to refresh.
            }
        }
    }
    bool changed = false;
};

bool IsChosen(const AssociationChoice& choice, FileType type) {
    switch (type) {
    case FileType::BSP: return choice.BSP;
    case FileType::MDL: return choice.MDL;
    case FileType::PAK: return choice.PAK;
    case FileType::SPR: return choice.SPR;
    case FileType::WAD: return choice.WAD;
    }
    return false;
}
}  // namespace

void ApplyAssociations(HKEY classRoot, const std::wstring& programFolder, const AssociationChoice& choice) {
    ShellNotifier notifier;
    for (const FileType type : kFileTypes) {
        if (!IsChosen(choice, type))
            continue;
        notifier.changed = true;
        // The class key holds exactly our entries afterwards: verbs of an
        // earlier apply (another PAK default) or of anybody else are gone.
        DeleteKeyTree(classRoot, ClassKeyName(type));
        for (const RegistryEntry& entry : RegistrationEntries(type, programFolder, choice.PakDefault))
            WriteDefaultValue(classRoot, entry.key, entry.value);
    }
}

void RemoveAllAssociations(HKEY classRoot) {
    ShellNotifier notifier;
    notifier.changed = true;
    for (const FileType type : kFileTypes)
        DeleteKeyTree(classRoot, ClassKeyName(type));
    // An extension key that names another program's class is that program's.
    for (const FileType type : kFileTypes) {
        if (ReadDefaultValue(classRoot, ExtensionKeyName(type)) == ClassKeyName(type))
            DeleteKeyTree(classRoot, ExtensionKeyName(type));
    }
}

}  // namespace assoc

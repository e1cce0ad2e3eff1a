/*
 * Checks the registry content that ApplyAssociations and RemoveAllAssociations leave below a root
 * key handed to them. A test makes a ScratchKey as the root, runs one or more calls and compares
 * the listing from ListKeys, a map of key path to described value, with the expected one. Two
 * tests go on through the real shell: they point HKEY_CLASSES_ROOT at the scratch key for this
 * process, start the registered verbs with ShellExecuteExW and read the received command line from
 * the probe's log. Such a redirection has to be taken back before a later assertion can leave the
 * test, or the rest of the process would keep seeing the scratch key.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "Associations.h"
#include "ScratchKey.h"
#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace assoc;
using namespace sumbrel_tests;
using namespace testing_support;

namespace {

// The blank in the path gives the quotes in the expected commands their meaning: without them a
// command line would break after "C:\Games\Half".
const std::wstring kFolder = L"C:\\Games\\Half Life\\SDK\\";

// Ticks all five types, so that a test varies only the default PAK program. Designated
// initialisers must follow the order in which the struct declares its members; one moved there has
// to be moved here and in the tests too.
AssociationChoice All(PakProgram pakDefault = PakProgram::PakExplorer) {
    return {.BSP = true, .MDL = true, .PAK = true, .SPR = true, .WAD = true, .PakDefault = pakDefault};
}

// Keys below root whose path starts with prefix, with their values.
RegistryListing Below(HKEY root, const std::wstring& prefix) {
    // The prefix is cut off the paths: with "MRLKA.PAK\shell\" the key
    // "MRLKA.PAK\shell\open\command" is listed as "open\command". The closing backslash of the
    // prefix keeps the "shell" key itself out.
    RegistryListing result;
    // A path shorter than the prefix compares unequal and is skipped. The comparison heeds letter
    // case, although the registry does not.
    for (const auto& [path, value] : ListKeys(root))
        if (path.compare(0, prefix.size(), prefix) == 0)
            result.emplace(path.substr(prefix.size()), value);
    return result;
}

// Catches only common::Error; another exception passes through and fails the test. The marker text
// returned when nothing was thrown makes a missing error readable in the failed comparison.
std::wstring ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const common::Error& e) {
        return e.message();
    }
    return L"<no error>";
}

}  // namespace

// Compares the entire listing, so a surplus key fails the test just as a missing one does. Text
// stored without its terminating zero would be listed with "<unterminated>" in front and match no
// entry here.
TEST(ApplyAssociations, WritesEveryKeyOfAllFiveTypesAsUnnamedTerminatedText) {
    ScratchKey root;
    ApplyAssociations(root.get(), kFolder, All());
    // The comparison heeds letter case: the PAK verb names wally.exe while the WAD verb names
    // Wally.exe, and both spellings have to stay as they are. Keys on the way to a deeper one,
    // such as "MRLKA.BSP\shell", need entries of their own.
    const RegistryListing expected{
        {L".bsp", L"MRLKA.BSP"},
        {L".mdl", L"MRLKA.MDL"},
        {L".pak", L"MRLKA.PAK"},
        {L".spr", L"MRLKA.SPR"},
        {L".wad", L"MRLKA.WAD"},
        {L"MRLKA.BSP", L"Half-Life compiled map"},
        {L"MRLKA.BSP\\DefaultIcon", L"\"C:\\Games\\Half Life\\SDK\\BSPICON.ico\""},
        {L"MRLKA.BSP\\shell", L"<no value>"},
        {L"MRLKA.BSP\\shell\\open", L"<no value>"},
        {L"MRLKA.BSP\\shell\\open\\command", L"\"C:\\Games\\Half Life\\SDK\\blank.exe\" \"%1\""},
        {L"MRLKA.BSP\\shell\\resgen", L"Create RES file"},
        // No resgen.exe in that folder: Dorvik writes the RES file.
        {L"MRLKA.BSP\\shell\\resgen\\command", L"\"C:\\Games\\Half Life\\SDK\\Dorvik.exe\" /res \"%1\""},
        {L"MRLKA.MDL", L"Half-Life compiled model"},
        {L"MRLKA.MDL\\DefaultIcon", L"\"C:\\Games\\Half Life\\SDK\\MDLICON.ico\""},
        {L"MRLKA.MDL\\shell", L"<no value>"},
        {L"MRLKA.MDL\\shell\\open", L"Open with HLMV"},
        {L"MRLKA.MDL\\shell\\open\\command", L"\"C:\\Games\\Half Life\\SDK\\hlmv.exe\" \"%1\""},
        {L"MRLKA.PAK", L"Half-Life/Quake package"},
        {L"MRLKA.PAK\\DefaultIcon", L"\"C:\\Games\\Half Life\\SDK\\PAKICON.ico\""},
        {L"MRLKA.PAK\\shell", L"<no value>"},
        {L"MRLKA.PAK\\shell\\open", L"Open with PAK-explorer"},
        {L"MRLKA.PAK\\shell\\open\\command", L"\"C:\\Games\\Half Life\\SDK\\pakexpl.exe\" \"%1\""},
        {L"MRLKA.PAK\\shell\\scape", L"Open with PakScape"},
        {L"MRLKA.PAK\\shell\\scape\\command", L"\"C:\\Games\\Half Life\\SDK\\pakscape.exe\" \"%1\""},
        {L"MRLKA.PAK\\shell\\wally", L"Open with Wally"},
        {L"MRLKA.PAK\\shell\\wally\\command", L"\"C:\\Games\\Half Life\\SDK\\wally.exe\" /dde"},
        {L"MRLKA.PAK\\shell\\wally\\ddeexec", L"[open(\"%1\")]"},
        {L"MRLKA.SPR", L"Half-Life sprite"},
        {L"MRLKA.SPR\\DefaultIcon", L"\"C:\\Games\\Half Life\\SDK\\SPRICON.ico\""},
        {L"MRLKA.SPR\\shell", L"<no value>"},
        {L"MRLKA.SPR\\shell\\attrib", L"Edit sprite attributes"},
        {L"MRLKA.SPR\\shell\\attrib\\command", L"\"C:\\Games\\Half Life\\SDK\\spr_attrib.exe\" \"%1\""},
        {L"MRLKA.SPR\\shell\\open", L"Open with SpriteExplorer"},
        {L"MRLKA.SPR\\shell\\open\\command", L"\"C:\\Games\\Half Life\\SDK\\SprExplorer.exe\" \"%1\""},
        {L"MRLKA.WAD", L"Half-Life texture package"},
        {L"MRLKA.WAD\\DefaultIcon", L"\"C:\\Games\\Half Life\\SDK\\WADICON.ico\""},
        {L"MRLKA.WAD\\shell", L"<no value>"},
        {L"MRLKA.WAD\\shell\\extract", L"Extract textures to BMP"},
        {L"MRLKA.WAD\\shell\\extract\\command", L"\"C:\\Games\\Half Life\\SDK\\wad2bmp\\wad2bmp.exe\" -p \"%1\""},
        {L"MRLKA.WAD\\shell\\open", L"Open with Wally"},
        {L"MRLKA.WAD\\shell\\open\\command", L"\"C:\\Games\\Half Life\\SDK\\Wally.exe\" /dde"},
        {L"MRLKA.WAD\\shell\\open\\ddeexec", L"[open(\"%1\")]"},
    };
    EXPECT_EQ(ListKeys(root.get()), expected);
}

// The program chosen as default gives up its own verb name for "open", and the others keep theirs.
// With PakScape as default there is an "expl" and an "open" but no "scape"; with PakExplorer there
// is a "scape" but no "expl".
TEST(ApplyAssociations, TheDefaultPakProgramsVerbIsNamedOpen) {
    struct Case {
        PakProgram pakDefault;
        RegistryListing verbs;  // the keys below the class key's "shell"
    };
    // Begins with the opening quote that each command closes after the program's name: tools +
    // pakexpl.exe" "%1" becomes "C:\Games\Half Life\SDK\pakexpl.exe" "%1".
    const std::wstring tools = L"\"C:\\Games\\Half Life\\SDK\\";
    const Case cases[] = {
        {PakProgram::PakExplorer,
         {{L"open", L"Open with PAK-explorer"},
          {L"open\\command", tools + L"pakexpl.exe\" \"%1\""},
          {L"scape", L"Open with PakScape"},
          {L"scape\\command", tools + L"pakscape.exe\" \"%1\""},
          {L"wally", L"Open with Wally"},
          {L"wally\\command", tools + L"wally.exe\" /dde"},
          {L"wally\\ddeexec", L"[open(\"%1\")]"}}},
        {PakProgram::PakScape,
         {{L"expl", L"Open with PAK-explorer"},
          {L"expl\\command", tools + L"pakexpl.exe\" \"%1\""},
          {L"open", L"Open with PakScape"},
          {L"open\\command", tools + L"pakscape.exe\" \"%1\""},
          {L"wally", L"Open with Wally"},
          {L"wally\\command", tools + L"wally.exe\" /dde"},
          {L"wally\\ddeexec", L"[open(\"%1\")]"}}},
        {PakProgram::Wally,
         {{L"expl", L"Open with PAK-explorer"},
          {L"expl\\command", tools + L"pakexpl.exe\" \"%1\""},
          {L"scape", L"Open with PakScape"},
          {L"scape\\command", tools + L"pakscape.exe\" \"%1\""},
          {L"open", L"Open with Wally"},
          {L"open\\command", tools + L"wally.exe\" /dde"},
          {L"open\\ddeexec", L"[open(\"%1\")]"}}},
    };
    for (const Case& c : cases) {
        // A fresh root for each case, so that the verbs of the case before cannot hide a missing
        // one.
        ScratchKey root;
        ApplyAssociations(root.get(), kFolder, {.PAK = true, .PakDefault = c.pakDefault});
        // The enumerator's number tells which case failed.
        EXPECT_EQ(Below(root.get(), L"MRLKA.PAK\\shell\\"), c.verbs) << static_cast<int>(c.pakDefault);
        // Only the PAK type was chosen.
        EXPECT_EQ(ListKeys(root.get()).count(L"MRLKA.BSP"), 0u);
        EXPECT_EQ(ListKeys(root.get()).count(L".wad"), 0u);
    }
}

// The three steps build on each other: each starts from the registry state that the one before has
// left, so their order cannot be changed.
TEST(ApplyAssociations, OnlyChosenTypesAreTouchedAndTheirClassKeysHoldOnlyOurEntries) {
    ScratchKey root;
    ApplyAssociations(root.get(), kFolder, All());
    // This snapshot is also the base for the expected state of the later steps.
    const RegistryListing once = ListKeys(root.get());
    ApplyAssociations(root.get(), kFolder, All());
    EXPECT_EQ(ListKeys(root.get()), once) << "twice is the same as once";

    // Foreign entries: a verb below our class key goes with the next apply of
    // that type; the extension key keeps other values and sub-keys; an
    // unchosen type stays as it is, foreign verb and all.
    SetText(root.get(), L"MRLKA.BSP\\shell\\print\\command", L"print.exe");
    SetText(root.get(), L"MRLKA.MDL\\shell\\print\\command", L"print.exe");
    SetText(root.get(), L".bsp", L"OtherApp.Map");
    // The value's name comes after its text in the arguments: this writes "text/plain" under the
    // name "Content Type" beside the unnamed value.
    SetText(root.get(), L".bsp", L"text/plain", L"Content Type");
    SetText(root.get(), L".bsp\\OpenWithProgids", L"");
    ApplyAssociations(root.get(), kFolder, {.BSP = true});

    // The foreign "print" verb of MRLKA.BSP was added after this snapshot, so starting from the
    // snapshot already demands that it be gone.
    RegistryListing expected = once;
    // The apply takes the unnamed value back from "OtherApp.Map"; the named one is listed behind
    // it.
    expected[L".bsp"] = L"MRLKA.BSP +named Content Type=text/plain";
    expected[L".bsp\\OpenWithProgids"] = L"";
    // Creating "print\command" also created its parent "print", which holds no value.
    expected[L"MRLKA.MDL\\shell\\print"] = L"<no value>";
    expected[L"MRLKA.MDL\\shell\\print\\command"] = L"print.exe";
    EXPECT_EQ(ListKeys(root.get()), expected);

    // Nothing chosen: nothing written, nothing deleted.
    ApplyAssociations(root.get(), kFolder, {.PakDefault = PakProgram::Wally});
    EXPECT_EQ(ListKeys(root.get()), expected);
}

// The first apply leaves the verbs open, scape and wally, the second has to leave expl, open and
// wally. A surviving "scape" would put PakScape into the menu twice.
TEST(ApplyAssociations, ALaterApplyReplacesTheVerbsOfTheEarlierOne) {
    ScratchKey root;
    ApplyAssociations(root.get(), kFolder, {.PAK = true, .PakDefault = PakProgram::PakExplorer});
    ApplyAssociations(root.get(), kFolder, {.PAK = true, .PakDefault = PakProgram::PakScape});
    const RegistryListing verbs = Below(root.get(), L"MRLKA.PAK\\shell\\");
    EXPECT_EQ(verbs.count(L"scape"), 0u);
    EXPECT_EQ(verbs.at(L"expl"), L"Open with PAK-explorer");
    EXPECT_EQ(verbs.at(L"open"), L"Open with PakScape");
    EXPECT_EQ(verbs.at(L"wally"), L"Open with Wally");
    // Three verbs, their three command keys and Wally's ddeexec make seven; a leftover "scape"
    // with its command would make nine.
    EXPECT_EQ(verbs.size(), 7u);
}

// Plain joining would yield "D:\HL\SDKhlmv.exe".
TEST(ApplyAssociations, AFolderWithoutItsTrailingBackslashGetsOne) {
    ScratchKey root;
    ApplyAssociations(root.get(), L"D:\\HL\\SDK", {.MDL = true});
    EXPECT_EQ(ListKeys(root.get()).at(L"MRLKA.MDL\\shell\\open\\command"), L"\"D:\\HL\\SDK\\hlmv.exe\" \"%1\"");
}

// In a command the shell replaces "%1" by the clicked file, so a percent sign that belongs to the
// folder is expected doubled: "100%1" becomes "100%%1". The "%1" at the end of the command is the
// real placeholder and stays single.
TEST(ApplyAssociations, PercentSignsOfTheFolderAreKeptFromTheShellsSubstitution) {
    ScratchKey root;
    ApplyAssociations(root.get(), L"D:\\100%1 %TEMP%\\", {.BSP = true});
    const RegistryListing keys = ListKeys(root.get());
    EXPECT_EQ(keys.at(L"MRLKA.BSP\\shell\\resgen\\command"), L"\"D:\\100%%1 %%TEMP%%\\Dorvik.exe\" /res \"%1\"");
    // The icon path is no command: the shell takes it as it stands.
    EXPECT_EQ(keys.at(L"MRLKA.BSP\\DefaultIcon"), L"\"D:\\100%1 %TEMP%\\BSPICON.ico\"");
}

TEST(ApplyAssociations, AKeyThatCannotBeWrittenEndsTheApplyWithTheRegistryError) {
    // Below a volatile key no lasting key can be created.
    ScratchKey root(/*isVolatile=*/true);
    // The first key written is the extension key; the message names it in
    // full, with the system's reason.
    EXPECT_EQ(ErrorOf([&] { ApplyAssociations(root.get(), kFolder, All()); }),
              L"Failed to set data for '' of \"HKEY_CLASSES_ROOT\\.bsp\": " +
                  common::SystemMessage(ERROR_CHILD_MUST_BE_VOLATILE));
    // The failure comes at the first write, so no half-finished registration may be left.
    EXPECT_TRUE(ListKeys(root.get()).empty());
}

// Through the real shell: the class root redirected for this process, the
// probe standing in for the tool, in a folder with blanks, Cyrillic and a
// percent sign, and a map whose name holds blanks. A double click on the map
// runs the SDK's blank.exe, never one planted beside the map.
TEST(ApplyAssociations, TheShellRunsTheCommandsWithTheClickedFile) {
    ScratchKey root;
    // The "100%1" in the folder's name would be replaced by the clicked file if its percent sign
    // reached the shell undoubled.
    TempFolder sdk(L"Half Life \u0421\u0414\u041A 100%1");
    TempFolder downloads(L"Downloads");
    // The probes have to be in place before the apply: with a resgen.exe in the folder the command
    // is expected to start it with -f and -o, without one it starts Dorvik.exe.
    PlaceProbe(sdk / L"resgen.exe");
    PlaceProbe(sdk / L"spr_attrib.exe");
    PlaceProbe(sdk / L"blank.exe");
    // The decoy: it has the name of the SDK's tool and lies beside the map that is opened. Its
    // missing log at the end proves that it did not run.
    PlaceProbe(downloads / L"blank.exe");
    const std::wstring map = sdk / L"my map.bsp";
    const std::wstring downloadedMap = downloads / L"gift.bsp";
    WriteBytes(downloadedMap, "BSP");
    const std::wstring sprite = sdk / L"fire 1.spr";
    WriteBytes(map, "BSP");
    WriteBytes(sprite, "IDSP");
    ApplyAssociations(root.get(), sdk.path(), {.BSP = true, .SPR = true});

    // Holds for this process only. From here on class lookups made in this process, the shell's
    // among them, read the scratch key.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, root.get()), ERROR_SUCCESS);
    auto run = [](const wchar_t* verb, const std::wstring& file) {
        // Sets the size field, which the call needs, and zeroes all the others.
        SHELLEXECUTEINFOW info{sizeof(info)};
        // Without the first flag a failure would open a message box and hold up the test. The
        // second makes the call complete its work before it returns, which matters because the
        // redirection ends right after the last call.
        info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        info.lpVerb = verb;
        info.lpFile = file.c_str();
        info.nShow = SW_SHOWNORMAL;
        return ShellExecuteExW(&info);
    };
    // The results are only kept here and asserted after the redirection has been taken back,
    // because a failing ASSERT returns from the test at once.
    const BOOL resgenStarted = run(L"resgen", map);
    const BOOL attribStarted = run(L"attrib", sprite);
    // No verb stands for the default one, as with a double click.
    const BOOL openStarted = run(nullptr, downloadedMap);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    ASSERT_TRUE(resgenStarted);
    ASSERT_TRUE(attribStarted);
    ASSERT_TRUE(openStarted);

    // WaitForProbe also returns when its time is up, perhaps with no run at all, so the size is
    // asserted before the first element is used.
    const auto resgen = WaitForProbe(sdk / L"resgen.exe");
    ASSERT_EQ(resgen.size(), 1u);
    // The path of the folder ends in a backslash, so the program's name follows directly. The
    // doubled percent signs of the registered command have to arrive as single ones.
    EXPECT_EQ(resgen[0].commandLine, L"\"" + sdk.path() + L"resgen.exe\" -f \"" + map + L"\" -o");
    const auto attrib = WaitForProbe(sdk / L"spr_attrib.exe");
    ASSERT_EQ(attrib.size(), 1u);
    EXPECT_EQ(attrib[0].commandLine, L"\"" + sdk.path() + L"spr_attrib.exe\" \"" + sprite + L"\"");
    const auto blank = WaitForProbe(sdk / L"blank.exe");
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0].commandLine, L"\"" + sdk.path() + L"blank.exe\" \"" + downloadedMap + L"\"");
    EXPECT_FALSE(Exists(downloads / L"blank.exe.log"));
}

// Covers an extension key in each state: unchanged, taken over by another program, spelled in
// other letter case, and ours with foreign sub-keys.
TEST(RemoveAllAssociations, DeletesClassKeysAndOnlyTheExtensionKeysThatStillNameThem) {
    ScratchKey root;
    ApplyAssociations(root.get(), kFolder, All());
    SetText(root.get(), L".wad", L"OtherApp.WAD");           // another program's since
    SetText(root.get(), L".bsp", L"mrlka.bsp");              // ours in other letter case
    SetText(root.get(), L".spr\\ShellEx\\{foreign}", L"x");  // ours, with foreign sub-keys
    SetText(root.get(), L"OtherApp.WAD\\shell\\open\\command", L"other.exe \"%1\"");
    // Taken after the foreign entries were made, so that they count as part of the state to be
    // kept.
    const RegistryListing before = ListKeys(root.get());

    RemoveAllAssociations(root.get());

    RegistryListing expected;
    for (const auto& [path, value] : before) {
        // A search with rfind limited to position 0 is a test for the beginning. For ".spr" it
        // also covers the foreign sub-keys, which go with their key; ".wad" and ".bsp" are left
        // out because their values no longer equal our class names exactly.
        const bool ours =
            path.rfind(L"MRLKA.", 0) == 0 || path == L".mdl" || path == L".pak" || path.rfind(L".spr", 0) == 0;
        if (!ours)
            expected.emplace(path, value);
    }
    EXPECT_EQ(ListKeys(root.get()), expected);
    EXPECT_EQ(expected.at(L".wad"), L"OtherApp.WAD");
    EXPECT_EQ(expected.at(L".bsp"), L"mrlka.bsp");

    // Again, with nothing of ours left: no change, no error.
    RemoveAllAssociations(root.get());
    EXPECT_EQ(ListKeys(root.get()), expected);
}

TEST(RemoveAllAssociations, AnExpandableStringCountsAsText) {
    ScratchKey root;
    const std::wstring name = L"MRLKA.MDL";
    // SetText writes only REG_SZ, so the value is written directly. The size includes the
    // terminating zero: nine characters and the zero, two bytes each, make 20.
    SetValue(root.get(), L".mdl", nullptr, REG_EXPAND_SZ, name.c_str(), static_cast<DWORD>((name.size() + 1) * 2));
    RemoveAllAssociations(root.get());
    EXPECT_TRUE(ListKeys(root.get()).empty());
}

// The removal is expected to stop at the first value it cannot read as text and not to undo what
// it has deleted by then.
TEST(RemoveAllAssociations, AValueOfAnotherTypeEndsTheRemovalWithTheRegistryError) {
    ScratchKey root;
    ApplyAssociations(root.get(), kFolder, All());
    const DWORD number = 1;
    SetValue(root.get(), L".mdl", nullptr, REG_DWORD, &number, sizeof(number));

    EXPECT_EQ(ErrorOf([&] { RemoveAllAssociations(root.get()); }),
              L"Invalid data type for '' of \"HKEY_CLASSES_ROOT\\.mdl\": its value is REG_DWORD, not text "
              L"(REG_SZ or REG_EXPAND_SZ)");

    // The class keys went first, ".bsp" before the failure; ".mdl" and what
    // follows it stay.
    const RegistryListing keys = ListKeys(root.get());
    // REG_DWORD has the number 4, hence "<type 4>" for the value planted above.
    EXPECT_EQ(keys,
              (RegistryListing{
                  {L".mdl", L"<type 4>"}, {L".pak", L"MRLKA.PAK"}, {L".spr", L"MRLKA.SPR"}, {L".wad", L"MRLKA.WAD"}}));
}

// Where the SDK holds no resgen.exe, "Create RES file" has Dorvik write it.
TEST(ApplyAssociations, WithoutTheGeneratorCreateResFileStartsDorvik) {
    ScratchKey root;
    TempFolder sdk(L"SDK \u0421\u0414\u041A");
    // Only this probe is placed; the absence of resgen.exe is what selects the Dorvik command.
    PlaceProbe(sdk / L"Dorvik.exe");
    const std::wstring map = sdk / L"my map.bsp";
    WriteBytes(map, "BSP");
    ApplyAssociations(root.get(), sdk.path(), {.BSP = true});
    EXPECT_EQ(ListKeys(root.get()).at(L"MRLKA.BSP\\shell\\resgen"), L"Create RES file");
    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, root.get()), ERROR_SUCCESS);
    SHELLEXECUTEINFOW info{sizeof(info)};
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"resgen";
    info.lpFile = map.c_str();
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    // Taken back before the result is asserted, for the same reason as in the shell test above.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    ASSERT_TRUE(started);
    const auto runs = WaitForProbe(sdk / L"Dorvik.exe");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].commandLine, L"\"" + sdk.path() + L"Dorvik.exe\" /res \"" + map + L"\"");
}

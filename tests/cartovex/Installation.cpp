#include "Installation.h"

#include <windows.h>

namespace cartovex_test {

using namespace testing_support;

Installation::Installation() {
    root = folder_ / L"Half-Life\\";
    sdk = root + L"SDK\\";
    MakeFolders(sdk);
    WriteBytes(sdk + L"Cartovex.ini", ReadBytes(CARTOVEX_INI));
    WriteBytes(root + L"hl.exe", "MZ");
    WriteBytes(root + L"liblist.gam", "game \"stray\"\r\n");
    WriteBytes(root + L"valve\\liblist.gam", "game \"Half-Life\"\r\n");
    WriteBytes(root + L"valve\\dlls\\hl.dll", "MZ");
    WriteBytes(root + L"cstrike\\liblist.gam", "game \"Counter-Strike\"\r\n");
    WriteBytes(root + L"cstrike\\dlls\\mp.dll", "MZ");
    WriteBytes(root + L"mymod\\liblist.gam", "game \"My mod\"\r\n");
    WriteBytes(root + L"hiddenmod\\liblist.gam", "game \"Hidden\"\r\n");
    SetFileAttributesW((root + L"hiddenmod").c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteBytes(root + L"systemmod\\liblist.gam", "game \"System\"\r\n");
    SetFileAttributesW((root + L"systemmod").c_str(), FILE_ATTRIBUTE_SYSTEM);
    MakeFolders(root + L"screenshots");
}

gamecfg::GameConfig Installation::config(const std::wstring& mod, const std::wstring& name,
                                         const std::wstring& fgd) const {
    gamecfg::GameConfig c;
    c.Name = name;
    c.GameExe = root + L"hl.exe";
    c.GameFolder = root.substr(0, root.size() - 1);
    c.MapSourceFolder = root + mod + L"\\mapsrc";
    c.CompiledMapFolder = root + mod + L"\\maps";
    if (mod != L"valve")
        c.ModFolder = root + mod;
    c.BaseGameFolder = root + L"valve";
    c.CsgTool = sdk + L"hlcsg.exe";
    c.BspTool = sdk + L"hlbsp.exe";
    c.VisTool = sdk + L"hlvis.exe";
    c.RadTool = sdk + L"hlrad.exe";
    if (!fgd.empty()) {
        c.FgdCount = 1;
        c.FgdFiles[0] = fgd;
        c.DefaultBrushEntity = L"func_wall";
        c.DefaultPointEntity = L"info_player_start";
    }
    return c;
}

void Installation::makeWhole(const gamecfg::GameConfig& c) const {
    for (const std::wstring* folder : {&c.GameFolder, &c.MapSourceFolder, &c.CompiledMapFolder})
        MakeFolders(*folder);
    for (const std::wstring* file : {&c.GameExe, &c.CsgTool, &c.BspTool, &c.VisTool, &c.RadTool})
        if (!Exists(*file))
            WriteBytes(*file, "");
    for (size_t i = 0; i < c.FgdCount; ++i)
        WriteBytes(sdk + c.FgdFiles[i], "");  // relative: beside the level editor
}

void Installation::writeConfigs(const gamecfg::ConfigList& list) const {
    WriteBytes(gameCfg(), gamecfg::GameCfgToBytes(list));
}

gamecfg::ConfigList ListOf(std::initializer_list<gamecfg::GameConfig> configs) {
    gamecfg::ConfigList list;
    for (const auto& c : configs)
        list.AddConfig(c);
    return list;
}

std::string BytesOf(std::initializer_list<gamecfg::GameConfig> configs) {
    return gamecfg::GameCfgToBytes(ListOf(configs));
}

}  // namespace cartovex_test

#pragma once
// The level editor's game configurations: the record, the in-memory list the
// editor works on, and the file GameCfg.wc that holds them.
//
// Texts are UTF-16 here and Windows-1251 in the file, at most 128 characters
// each (the file's fields are 128 bytes). Every store goes through FitText.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamecfg {

constexpr size_t kTextLength = 128;   // characters of every text field
constexpr size_t kMaxFgdFiles = 256;  // entries of GameConfig::FgdFiles
// The file counts configurations in one byte: a 256th cannot be written.
constexpr int kMaxConfigs = 255;

// The first kTextLength characters of a text: what any field can hold.
std::wstring FitText(std::wstring_view text);

// One game configuration, a plain value copied whole in and out of the list.
// The texts stand in the order of the file's fields.
struct GameConfig {
    std::wstring Name;
    std::wstring GameExe;
    std::wstring DefaultBrushEntity;
    std::wstring DefaultPointEntity;
    std::wstring BspTool;
    std::wstring RadTool;
    std::wstring VisTool;
    std::wstring GameFolder;
    std::wstring MapSourceFolder;
    std::wstring CompiledMapFolder;
    std::wstring CsgTool;
    std::wstring ModFolder;
    std::wstring BaseGameFolder;
    // Only the first FgdCount entries mean anything.
    std::array<std::wstring, kMaxFgdFiles> FgdFiles;
    uint8_t FgdCount = 0;

    bool operator==(const GameConfig&) const = default;
};

// The thirteen single text fields, in file order (FgdFiles follow them).
inline constexpr std::wstring GameConfig::*kTextFields[] = {
    &GameConfig::Name,
    &GameConfig::GameExe,
    &GameConfig::DefaultBrushEntity,
    &GameConfig::DefaultPointEntity,
    &GameConfig::BspTool,
    &GameConfig::RadTool,
    &GameConfig::VisTool,
    &GameConfig::GameFolder,
    &GameConfig::MapSourceFolder,
    &GameConfig::CompiledMapFolder,
    &GameConfig::CsgTool,
    &GameConfig::ModFolder,
    &GameConfig::BaseGameFolder,
};

// The ordered configurations of one run; it owns copies. Indexes are 0-based
// and must lie inside the list (callers make sure of that).
class ConfigList {
public:
    void ClearConfigs();
    // Both return the new number of configurations.
    int AddConfig(const GameConfig& config);
    int AddConfig(GameConfig&& config);
    int DeleteConfig(int index);
    GameConfig GetConfig(int index) const;
    void PutConfig(const GameConfig& config, int index);
    int ConfigCount() const;

    // Room for more configurations without moving the stored ones.
    void reserve(int count) { items_.reserve(items_.size() + static_cast<size_t>(count)); }
    const std::vector<GameConfig>& items() const { return items_; }
    bool operator==(const ConfigList&) const = default;

private:
    std::vector<GameConfig> items_;
};

// Appends every configuration of the file to the list, in file order; the
// list is not emptied first. Throws common::Error naming the file and the
// reason when the file was not read whole: it is missing or unreadable, it
// ends before its counted configurations (those read completely stay in the
// list), or it counts more configurations or FGD files than a list can hold
// (the first kMaxConfigs configurations with their first 255 FGD files stay,
// so the list can be shown, but it must not be written back over the file).
void ReadGameCfg(ConfigList& list, const std::wstring& path);

// Writes the whole list. Throws common::Error, and leaves any old file as it
// was, when the file cannot be written, the list holds more than kMaxConfigs
// configurations, or a text holds a character that Windows-1251 cannot store
// (the message names the text and the file). The list is never changed.
void WriteGameCfg(const ConfigList& list, const std::wstring& path);

// How far the bytes of a GameCfg.wc were read.
struct GameCfgRead {
    enum Outcome {
        Whole,
        CutShort,         // the bytes end before the counted data
        TooManyConfigs,   // count: the 32-bit configuration count
        TooManyFgdFiles,  // count: the FGD count of configuration number config
    };
    Outcome outcome = Whole;
    uint32_t count = 0;
    int config = -1;
    explicit operator bool() const { return outcome == Whole; }
};

// Why a file at path was not read whole (read is not Whole), as ReadGameCfg
// says it.
std::wstring NotReadWholeMessage(const GameCfgRead& read, const std::wstring& path);

// The byte form, without any file access (also built natively for fuzzing).
// GameCfgFromBytes appends what it can read to the list (see ReadGameCfg).
// GameCfgToBytes throws common::Error for a list of more than kMaxConfigs or
// a text that Windows-1251 cannot hold; file names the file in that message.
GameCfgRead GameCfgFromBytes(std::string_view bytes, ConfigList& list);
std::string GameCfgToBytes(const ConfigList& list, std::wstring_view file = L"GameCfg.wc");

// bytes, which read whole into read, with every text field that differs in
// changed (the same configurations with the same FGD counts) written as
// GameCfgToBytes writes it; every other byte stays as it was. Throws
// common::Error like GameCfgToBytes for a text Windows-1251 cannot hold.
std::string GameCfgWithChangedTexts(std::string_view bytes, const ConfigList& read, const ConfigList& changed,
                                    std::wstring_view file);

}  // namespace gamecfg

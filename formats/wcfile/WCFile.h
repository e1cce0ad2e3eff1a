#pragma once
// The level editor's game configurations: the record, the in-memory list the
// editor works on, and the file GameCfg.wc that holds them.
//
// Texts are UTF-16 here and Windows-1251 in the file, at most 128 characters
// each (the file's fields are 128 bytes). A path longer than that is refused
// before it reaches the list (FirstFieldTooLong); a name is cut by FitText.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/FileIO.h"

namespace gamecfg {

constexpr size_t kTextLength = 128;   // characters of every text field
constexpr size_t kMaxFgdFiles = 256;  // entries of GameConfig::FgdFiles
// The file counts configurations in one byte: a 256th cannot be written.
constexpr int kMaxConfigs = 255;
// The FGD files a configuration holds: GameConfig::FgdCount is one byte.
constexpr int kMaxFgdCount = 255;

// The first kTextLength characters of a text: what any field can hold.
std::wstring FitText(std::wstring_view text);

// The FGD files of a configuration: kMaxFgdFiles entries, of which only
// those up to the last one written are stored; every other entry reads as
// empty. A fixed array of 256 strings made each configuration 8 KB, and a
// search that builds a thousand of them spent most of its time on that
// memory.
class FgdFileList {
public:
    FgdFileList() = default;
    FgdFileList(std::initializer_list<std::wstring> entries) : stored_(entries) {}

    // Stores the entries up to index, so that it can be written.
    std::wstring& operator[](size_t index) {
        if (index >= stored_.size())
            stored_.resize(index + 1);
        return stored_[index];
    }
    const std::wstring& operator[](size_t index) const { return index < stored_.size() ? stored_[index] : Empty(); }

    // Reads all kMaxFgdFiles entries, empty ones included.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::wstring;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::wstring*;
        using reference = const std::wstring&;

        const_iterator() = default;
        const_iterator(const FgdFileList* list, size_t index) : list_(list), index_(index) {}
        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        reference operator[](difference_type n) const { return (*list_)[Offset(index_, n)]; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator& operator--() { return *this += -1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator& operator+=(difference_type n) {
            index_ = Offset(index_, n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator at, difference_type n) { return at += n; }
        friend const_iterator operator+(difference_type n, const_iterator at) { return at += n; }
        friend const_iterator operator-(const_iterator at, difference_type n) { return at -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        static size_t Offset(size_t index, difference_type n) {
            return static_cast<size_t>(static_cast<difference_type>(index) + n);
        }
        const FgdFileList* list_ = nullptr;
        size_t index_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, kMaxFgdFiles}; }
    static constexpr size_t size() { return kMaxFgdFiles; }

    // Entry by entry, as the fixed array compared: unstored entries are empty.
    friend bool operator==(const FgdFileList& a, const FgdFileList& b);

private:
    static const std::wstring& Empty();
    std::vector<std::wstring> stored_;
};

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
    FgdFileList FgdFiles;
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

// The text fields of a configuration numbered in file order: 0 to 12 the
// fields of kTextFields, kSingleTextFields + i FGD entry i.
constexpr int kSingleTextFields = static_cast<int>(std::size(kTextFields));
// kSingleTextFields + FgdCount: the fields the file stores.
int TextFieldCount(const GameConfig& config);
const std::wstring& TextField(const GameConfig& config, int field);

// The first stored field longer than kTextLength, which the file would cut.
// Both look at the name last.
std::optional<int> FirstFieldTooLong(const GameConfig& config);
// The first stored field holding a character Windows-1251 cannot hold, and
// that character.
struct UnstorableField {
    int field = 0;
    std::wstring character;
};
std::optional<UnstorableField> FirstFieldNotCp1251(const GameConfig& config);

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

// What a read or a write of GameCfg.wc saw of the file. The level editor,
// Yarlen and a second Cartovex write the same file: a stamp that the file no
// longer matches tells that a list read before is stale.
struct GameCfgStamp {
    bool present = false;  // false: there was no file
    common::FileState state;
    uint64_t hash = 0;  // of all its bytes
    bool operator==(const GameCfgStamp&) const = default;
};

// How far the bytes of a GameCfg.wc were read: the reason and its values,
// which each program words in its own language.
struct GameCfgRead {
    enum Outcome {
        Whole,
        CutShort,         // the bytes end before the counted data
        TooManyConfigs,   // count: the 32-bit configuration count
        TooManyFgdFiles,  // count: the FGD count of configuration number config (from 0)
    };
    Outcome outcome = Whole;
    uint32_t count = 0;
    int config = -1;
    explicit operator bool() const { return outcome == Whole; }
};

// Appends every configuration of the file to the list, in file order; the
// list is not emptied first, and returns the stamp of the bytes read. Throws
// common::Error naming the file when it is missing or unreadable. Otherwise
// read says whether the file was read whole: when it ends before its counted
// configurations, those read completely stay in the list; when it counts
// more configurations or FGD files than a list can hold, the first
// kMaxConfigs configurations with their first 255 FGD files stay, so the
// list can be shown, but it must not be written back over the file.
GameCfgStamp ReadGameCfg(ConfigList& list, const std::wstring& path, GameCfgRead& read);

// Writes the whole list, which holds at most kMaxConfigs configurations (see
// GameCfgCodec.h), and returns the stamp of what it wrote. Throws
// common::Error, and leaves any old file as it was, when the file cannot be
// written or a text holds a character that Windows-1251 cannot store (the
// message names the text and the file). The list is never changed.
GameCfgStamp WriteGameCfg(const ConfigList& list, const std::wstring& path);

// Whether the file at path is no longer what stamp saw: there or not, its
// size, last-write time and bytes. Throws common::Error naming the file when
// it cannot be read.
bool GameCfgChangedSince(const GameCfgStamp& stamp, const std::wstring& path);

// The byte form, without any file access (also built natively for fuzzing).
// GameCfgFromBytes appends what it can read to the list (see ReadGameCfg).
// GameCfgToBytes throws common::Error for a text that Windows-1251 cannot
// hold; file names the file in that message.
GameCfgRead GameCfgFromBytes(std::string_view bytes, ConfigList& list);
std::string GameCfgToBytes(const ConfigList& list, std::wstring_view file = L"GameCfg.wc");

// bytes, which read whole into read, with every text field that differs in
// changed (the same configurations with the same FGD counts) written as
// GameCfgToBytes writes it; every other byte stays as it was. Throws
// common::Error like GameCfgToBytes for a text Windows-1251 cannot hold.
std::string GameCfgWithChangedTexts(std::string_view bytes, const ConfigList& read, const ConfigList& changed,
                                    std::wstring_view file);

}  // namespace gamecfg

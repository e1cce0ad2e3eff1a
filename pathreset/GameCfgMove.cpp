#include "GameCfgMove.h"

#include <windows.h>

#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"

namespace pathreset {
namespace {

std::wstring FieldName(const ResetTexts& texts, int field) {
    if (field < gamecfg::kSingleTextFields)
        return texts.fieldNames[field];
    return common::FillText(texts.fieldNames[gamecfg::kSingleTextFields],
                            {std::to_wstring(field - gamecfg::kSingleTextFields + 1)});
}

// Why the file was not read whole (read is not Whole), as a clause.
std::wstring NotReadWholeReason(const gamecfg::GameCfgRead& read, const ResetTexts& texts) {
    const std::wstring count = std::to_wstring(read.count);
    switch (read.outcome) {
    case gamecfg::GameCfgRead::TooManyConfigs:
        return common::FillText(common::PluralText(texts.countsTooManyConfigs, read.count),
                                {count, std::to_wstring(gamecfg::kMaxConfigs)});
    case gamecfg::GameCfgRead::TooManyFgdFiles:
        return common::FillText(common::PluralText(texts.countsTooManyFgdFiles, read.count),
                                {count, std::to_wstring(read.config + 1), std::to_wstring(gamecfg::kMaxFgdCount)});
    case gamecfg::GameCfgRead::Whole:
    case gamecfg::GameCfgRead::CutShort: break;
    }
    return texts.cutShort;
}

}  // namespace

// Ordinal, so that Cyrillic folder names match in any case as well.
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

GameCfgMove PrepareGameCfgMove(const std::wstring& path, const std::wstring& oldRoot, const std::wstring& newRoot,
                               const ResetTexts& texts) {
    const std::wstring from = common::StripTrailingSeparators(oldRoot);
    if (from.empty() || EqualIgnoringCase(from, newRoot))
        return {};
    std::optional<std::string> bytes;
    try {
        bytes = common::ReadFileBytes(path);
    } catch (const common::Error& e) {
        return {std::nullopt, common::FillText(texts.gameCfgNotWhole, {path, e.message()})};
    }
    // The level editor and Cartovex start an empty file anew: it is an empty
    // list, with nothing in it to keep the old root for.
    if (!bytes || bytes->empty())
        return {};
    GameCfgBytesMove move = MoveGameCfgBytes(*bytes, from, newRoot, path);
    if (!move.read)
        return {std::nullopt, common::FillText(texts.gameCfgNotWhole, {path, NotReadWholeReason(move.read, texts)})};
    if (const auto& field = move.result.unmovable) {
        return {std::nullopt, common::FillText(texts.fieldTooLong, {path, std::to_wstring(field->config + 1),
                                                                    move.before.GetConfig(field->config).Name,
                                                                    FieldName(texts, field->field), field->movedText})};
    }
    return {std::move(move.bytes), L"", std::move(*bytes)};
}

void WriteGameCfgMove(const std::wstring& path, GameCfgMove& move, const std::wstring& oldRoot,
                      const std::wstring& newRoot, const ResetTexts& texts) {
    constexpr int kAttempts = 3;
    for (int attempt = 1; move.bytes; ++attempt) {
        if (common::ReadFileBytes(path).value_or(std::string()) == move.read) {
            common::WriteFileReplacing(path, *move.bytes);
            return;
        }
        move = attempt < kAttempts ? PrepareGameCfgMove(path, oldRoot, newRoot, texts)
                                   : GameCfgMove{std::nullopt, common::FillText(texts.gameCfgChanging, {path})};
    }
}

}  // namespace pathreset

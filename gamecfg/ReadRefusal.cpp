#include "ReadRefusal.h"

#include "common/FillText.h"

namespace gamecfg {

std::wstring NotReadWholeText(const GameCfgRead& read, const std::wstring& path, const Messages& texts) {
    const std::wstring count = std::to_wstring(read.count);
    switch (read.outcome) {
    case GameCfgRead::TooManyConfigs:
        return common::FillText(common::PluralText(texts.countsTooManyConfigs, read.count),
                                {count, path, std::to_wstring(kMaxConfigs)});
    case GameCfgRead::TooManyFgdFiles:
        return common::FillText(common::PluralText(texts.countsTooManyFgdFiles, read.count),
                                {count, path, std::to_wstring(read.config + 1), std::to_wstring(kMaxFgdCount)});
    case GameCfgRead::Whole:
    case GameCfgRead::CutShort: break;
    }
    return common::FillText(texts.cutShort, {path});
}

}  // namespace gamecfg

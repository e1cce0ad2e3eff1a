#include "game/MapTexts.h"

#include "common/Cp1251.h"
#include "common/FillText.h"

namespace game {

std::wstring MapFaultText(const bsp::BspError& error, const std::wstring& file, common::LanguageIndex language) {
    const MapTexts& texts = common::RowFor(kMapTexts, language);
    return common::FillText(
        texts.faults[static_cast<size_t>(error.fault())],
        {file, std::to_wstring(error.number()), common::Cp1251ToWide(error.name()), std::to_wstring(error.value()),
         std::to_wstring(error.second()), common::CountText(texts.bytes, error.value(), language),
         common::CountText(texts.bytes, error.second(), language),
         common::CountText(texts.textures, error.value(), language)});
}

}  // namespace game

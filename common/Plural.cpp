#include "Plural.h"

#include "FillText.h"
#include "SharedTexts.h"

namespace common {

PluralForm PluralFormOf(LanguageIndex language, uint64_t count) {
    if (language != kUkrainian && language != kRussian)
        return count == 1 ? PluralForm::One : PluralForm::Many;
    const uint64_t lastTwo = count % 100;
    const uint64_t last = count % 10;
    if (last == 1 && lastTwo != 11)
        return PluralForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return PluralForm::Few;
    return PluralForm::Many;
}

const wchar_t* PluralText(const Plural& forms, uint64_t count, LanguageIndex language) {
    switch (PluralFormOf(language, count)) {
    case PluralForm::One: return forms.one;
    case PluralForm::Few: return forms.few;
    case PluralForm::Many: break;
    }
    return forms.many;
}

const wchar_t* PluralText(const Plural& forms, uint64_t count) { return PluralText(forms, count, MessageLanguage()); }

std::wstring CountText(const Plural& forms, uint64_t count, LanguageIndex language) {
    return FillText(PluralText(forms, count, language), {std::to_wstring(count)});
}

std::wstring CountText(const Plural& forms, uint64_t count) { return CountText(forms, count, MessageLanguage()); }

}  // namespace common

#pragma once
// Message templates with numbered places, so that each language can put the
// names and numbers where its sentence needs them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

// The text with %1 to %9 replaced by the arguments in that order. Inserted
// text is not searched again, so an argument holding "%2" stays as it is.
inline std::wstring FillText(std::wstring_view text, std::initializer_list<std::wstring_view> arguments) {
    std::wstring filled;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t number = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - L'1') : arguments.size();
        if (text[i] == L'%' && number < arguments.size()) {
            filled += *(arguments.begin() + number);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace common

// The values of Pelsant's project file: whatever the text, a colour or a
// number is taken only when whole and writes back to text that reads as the
// same value; a picture's section keeps every path apart and whole.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wadscript/SettingText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::wstring text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<wchar_t>(data[i] | data[i + 1] << 8);
    if (const auto colour = wadscript::ColourFromText(text)) {
        if (wadscript::ColourFromText(wadscript::ColourText(colour)) != colour)
            std::abort();
    }
    if (const auto number = wadscript::NumberFromText(text, 0, 255)) {
        if (*number < 0 || *number > 255 || wadscript::NumberFromText(std::to_wstring(*number), 0, 255) != number)
            std::abort();
    }
    // Windows allows no '|' in a path: for every other text the section
    // holds no ']' (which would end it) and gives the path back.
    if (text.find(L'|') == std::wstring::npos) {
        std::wstring section = wadscript::SectionOfPicture(text);
        if (section.size() != text.size() || section.find(L']') != std::wstring::npos)
            std::abort();
        for (wchar_t& c : section)
            if (c == L'|')
                c = L']';
        if (section != text)
            std::abort();
    }
    return 0;
}

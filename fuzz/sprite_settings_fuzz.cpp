// The values of Kestov's settings file: any text for any key is taken or
// refused, a taken one stays within what the builder works with, and a
// sprite is built from a small picture with the settings without a fault
// other than the builder's refusal.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "common/Error.h"
#include "spriteattr/SpriteBuild.h"
#include "spriteattr/SpriteSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    spriteattr::SpriteSettings settings;
    // Lines of "<key number><value>": each sets one key over the ones before.
    std::wstring value;
    size_t key = data[0] % std::size(spriteattr::kSettingKeys);
    for (size_t i = 1; i <= size; ++i) {
        if (i < size && data[i] != '\n') {
            value.push_back(static_cast<wchar_t>(data[i] < 0x80 ? data[i] : 0xD7));  // × stands for every other
            continue;
        }
        if (spriteattr::ApplySetting(settings, spriteattr::kSettingKeys[key], value)) {
            if ((settings.tile && (settings.tile->width <= 0 || settings.tile->height <= 0)) ||
                settings.alphaThreshold < 0 || settings.alphaThreshold > 255 || !(settings.interval > 0))
                std::abort();
        }
        value.clear();
        if (i + 1 < size)
            key = data[++i] % std::size(spriteattr::kSettingKeys);
    }
    spriteattr::SettingsRecipe(settings);
    imaging::Picture picture{.width = 4, .height = 2};
    picture.pixels.assign(8, {10, 20, 30, 255});
    try {
        spriteattr::BuildSprite({{L"p.png", {{picture, 0}}}}, settings, L"fuzz.spr");
    } catch (const common::Error&) {
    }
    return 0;
}

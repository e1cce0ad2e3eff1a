// What Kestov makes of a sprite it has read: its pictures, the sheet of all
// of them (refused above the pictures' limit, never a wrapped size) and each
// picture drawn on the window's canvas, from any bytes the reader takes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/Error.h"
#include "formats/spr/SprFile.h"
#include "spriteattr/SpriteBuild.h"
#include "spriteattr/SpritePreview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const spr::ReadResult read = spr::ParseSprite(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read)
        return 0;
    const std::vector<imaging::IndexedPicture> pictures = spriteattr::SpritePictures(read.sprite);
    if (pictures.size() != spr::PictureCount(read.sprite))
        std::abort();
    try {
        const imaging::IndexedPicture sheet = spriteattr::SpriteSheet(read.sprite, L"fuzz.png");
        if (sheet.indices.size() != static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height))
            std::abort();
    } catch (const common::Error&) {
    }
    for (const size_t index : {size_t{0}, pictures.size() - 1}) {
        const spriteattr::PreviewPicture drawn =
            spriteattr::DrawPicture(read.sprite, index, spriteattr::Backdrop::Chequer);
        if (drawn.pixels.size() != static_cast<size_t>(drawn.width) * static_cast<size_t>(drawn.height))
            std::abort();
    }
    return 0;
}

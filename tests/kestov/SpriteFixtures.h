#pragma once
// Small sprites and pictures for Kestov's tests, made here byte by byte.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/spr/SprFile.h"

namespace sprite_fixtures {

// One GIF frame: its place on the canvas, its size, its pixels (indices into
// the 4-colour table), and how it asks to be shown.
struct GifFrame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<std::uint8_t> pixels;
    int delayCs = 10;      // hundredths of a second
    int disposal = 1;      // 1 keep, 2 clear to the background, 3 restore
    int transparent = -1;  // the see-through index, or -1
};

// An animated GIF of a width x height canvas with the 4 colours (r, g, b
// each). Each pixel is coded after a clear code, so the codes never grow
// beyond 3 bits: a valid, if long, LZW stream.
inline std::string GifFile(int width, int height, const std::vector<std::uint32_t>& colours,
                           const std::vector<GifFrame>& frames) {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
    std::string out = "GIF89a" + u16(width) + u16(height) + std::string{'\xF1', '\0', '\0'};
    for (size_t i = 0; i < 4; ++i) {
        const std::uint32_t c = i < colours.size() ? colours[i] : 0;
        out += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
    }
    for (const GifFrame& f : frames) {
        out += {'\x21', '\xF9', '\x04', static_cast<char>((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0))};
        out += u16(f.delayCs);
        out += {static_cast<char>(f.transparent >= 0 ? f.transparent : 0), '\0'};
        out += '\x2C' + u16(f.left) + u16(f.top) + u16(f.width) + u16(f.height) + '\0';
        out += '\x02';  // the smallest code size: 4 colours, codes of 3 bits
        std::vector<int> codes;
        for (const std::uint8_t p : f.pixels) {
            codes.push_back(4);  // clear
            codes.push_back(p);
        }
        codes.push_back(5);  // end
        std::string data;
        unsigned bits = 0, count = 0;
        for (const int code : codes) {
            bits |= static_cast<unsigned>(code) << count;
            count += 3;
            while (count >= 8) {
                data.push_back(static_cast<char>(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.push_back(static_cast<char>(bits & 0xFF));
        for (size_t at = 0; at < data.size(); at += 255) {
            const std::string block = data.substr(at, 255);
            out += static_cast<char>(block.size());
            out += block;
        }
        out += '\0';
    }
    return out + '\x3B';
}

// A sprite of the given format whose palette colour n is (n, n, n) but for
// 255, which is (0, 0, 255); one single frame per picture.
inline spr::Sprite GreySprite(spr::TextureFormat format, const std::vector<spr::Frame>& frames) {
    spr::Sprite s;
    s.format = format;
    for (int n = 0; n < 256; ++n)
        s.palette[static_cast<size_t>(n)] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n),
                                             static_cast<std::uint8_t>(n)};
    s.palette[255] = {0, 0, 255};
    for (const spr::Frame& f : frames) {
        s.entries.push_back({false, {}, {f}});
        s.maxWidth = std::max(s.maxWidth, f.width);
        s.maxHeight = std::max(s.maxHeight, f.height);
    }
    return s;
}

}  // namespace sprite_fixtures

// Pelsant with a large WAD: 3,000 map textures (2,000 at 96 x 96, 1,000 at
// 112 x 96: about 40 MB), made here, not taken from a game.
//   1. opened in the WAD window: from the open to the list filled and
//      painted;
//   2. all 3,000 taken out as PNG (WritePictures), against a floor that
//      writes the same level-0 pixels and palette, unconverted, one file per
//      texture through the same atomic replace.
// Medians of five runs each.
//   wad_open.exe <scratch folder>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "TextureFile.h"
#include "Timing.h"
#include "Unit1.h"
#include "common/FileIO.h"
#include "formats/wad/WadFile.h"
#include "ui/Application.h"

namespace {

constexpr int kTextures = 3000;
constexpr int kRuns = 5;

wad::Miptex Texture(int i) {
    wad::Miptex texture{.name = "tex" + std::to_string(10000 + i), .width = i % 3 == 2 ? 112 : 96, .height = 96};
    std::uint32_t noise = static_cast<std::uint32_t>(i) * 2654435761u + 1;
    for (size_t level = 0; level < 4; ++level) {
        const int width = texture.width >> level, height = texture.height >> level;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                noise = noise * 1664525u + 1013904223u;
                texture.levels[level].push_back(static_cast<std::uint8_t>((x + y + i + (noise >> 29)) & 0xFF));
            }
    }
    for (size_t c = 0; c < 256; ++c)
        texture.palette[c] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c * 3 + i),
                              static_cast<std::uint8_t>(255 - c)};
    return texture;
}

void EmptyFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        while (FindNextFileW(find, &found));
        FindClose(find);
    }
}

// The level-0 indices and the palette as the lump holds them, one file each.
void WriteUnconverted(const wadscript::TextureFile& file, const std::wstring& folder) {
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wadscript::FileTexture& texture : file.textures) {
        const size_t pixels = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height);
        const size_t palette = 40 + pixels * 85 / 64 + 2;  // after the four levels and the colour count
        std::string bytes(texture.bytes.substr(40, pixels));
        bytes.append(texture.bytes.substr(palette, 768));
        common::WriteFileReplacing(folder + L"\\" + std::wstring(texture.name.begin(), texture.name.end()) + L".raw",
                                   bytes);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wad_open <scratch folder>\n");
        return 2;
    }
    const std::wstring scratch = argv[1];
    const std::wstring wadPath = scratch + L"\\big.wad";
    std::vector<wad::WadLump> lumps;
    lumps.reserve(kTextures);
    for (int i = 0; i < kTextures; ++i) {
        const wad::Miptex texture = Texture(i);
        lumps.push_back({texture.name, wad::LumpType::Miptex, wad::MiptexLump(texture)});
    }
    const std::string bytes = wad::WadBytes(lumps);
    lumps.clear();
    common::WriteFileReplacing(wadPath, bytes);
    std::printf("WAD: %d textures, %.1f MB\n", kTextures, static_cast<double>(bytes.size()) / 1e6);

    // 1. Opened in the window, to the filled list painted.
    ui::Application::init(L"Pelsant WAD open");
    wadscript::TForm1 form(scratch + L"\\Pelsant.exe");
    form.show();
    std::vector<double> opens;
    for (int run = 0; run < kRuns; ++run) {
        const double start = bench::NowMs();
        form.OpenTextureFile(wadPath);
        UpdateWindow(form.browser()->hwnd());
        opens.push_back(bench::NowMs() - start);
        if (form.browser()->LumpList.count() != kTextures)
            std::printf("the list holds %d lines, not %d\n", form.browser()->LumpList.count(), kTextures);
    }
    std::printf("= Pelsant, a %.0f MB WAD of %d textures opened and listed: %.0f ms (goal <= 1000 ms)\n",
                static_cast<double>(bytes.size()) / 1e6, kTextures, bench::Median(opens));

    // 2. All taken out as PNG, against the same pixels written unconverted.
    const wadscript::TextureFile file = wadscript::OpenTextureFile(wadPath, common::kEnglish);
    std::vector<size_t> all(file.textures.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const std::wstring pngs = scratch + L"\\png", raws = scratch + L"\\raw";
    std::vector<double> png, raw;
    for (int run = 0; run < kRuns; ++run) {
        EmptyFolder(raws);
        double start = bench::NowMs();
        WriteUnconverted(file, raws);
        raw.push_back(bench::NowMs() - start);
        EmptyFolder(pngs);
        start = bench::NowMs();
        const wadscript::WrittenPictures written = wadscript::WritePictures(file, all, pngs, false, common::kEnglish);
        png.push_back(bench::NowMs() - start);
        if (written.written.size() != static_cast<size_t>(kTextures))
            std::printf("wrote %zu pictures, not %d\n", written.written.size(), kTextures);
    }
    std::printf("Floor: the same pixels and palettes written unconverted, %d files: %.0f ms\n", kTextures,
                bench::Median(raw));
    std::printf("All %d taken out as PNG: %.0f ms\n", kTextures, bench::Median(png));
    std::printf("= Pelsant, all %d textures taken out as PNG vs the same pixels unconverted: %.2fx (goal <= 2.00x)\n",
                kTextures, bench::Median(png) / bench::Median(raw));
    return 0;
}

// Pelsant's 256-colour conversion against an anchor quantizer, picture by
// picture: reads each source PNG, converts it as a WAD build would (four mip
// levels; pictures with see-through pixels as transparent textures), and
// prints its PSNR beside the PSNR of the anchor's PNG of the same picture.
// Built natively by bench/pelsant_quality.sh (the converter has no Windows
// parts); reading with libpng stands in for the picture readers.
#include <png.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "textures/Convert.h"

using namespace imaging;
using namespace textures;

namespace {

bool ReadPng(const std::string& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        return false;
    }
    picture.hasAlpha = false;
    for (const Rgba& p : picture.pixels) {
        picture.hasAlpha = picture.hasAlpha || p.a != 255;
    }
    return true;
}

// Level 0 as the game shows it (see-through pixels clear), to look at.
void WritePng(const std::string& path, const Texture8& texture, TextureKind kind) {
    std::vector<Rgba> pixels;
    for (const std::uint8_t index : texture.levels[0]) {
        const Rgb& c = texture.palette[index];
        pixels.push_back(
            {c.r, c.g, c.b, static_cast<std::uint8_t>(kind == TextureKind::Transparent && index == 255 ? 0 : 255)});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width);
    image.height = static_cast<png_uint_32>(texture.height);
    image.format = PNG_FORMAT_RGBA;
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}

bool SeeThrough(const Rgba& p) { return p.a < 128; }

// PSNR over RGB of the pixels the source shows, as Psnr() measures ours.
double PsnrOf(const Picture& source, const Picture& result) {
    double sum = 0;
    size_t samples = 0;
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        const Rgba& p = source.pixels[i];
        const Rgba& q = result.pixels[i];
        if (source.hasAlpha && SeeThrough(p)) {
            continue;
        }
        for (const auto& [a, b] : {std::pair{p.r, q.r}, {p.g, q.g}, {p.b, q.b}}) {
            sum += (a - b) * (a - b);
        }
        samples += 3;
    }
    return sum == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 * static_cast<double>(samples) / sum);
}

bool AnySeeThrough(const Picture& picture) {
    for (const Rgba& p : picture.pixels) {
        if (SeeThrough(p)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// pelsant_quality [--dither D] [--save <folder>] <anchor suffix> <source.png>...
// For each source, <source minus .png><anchor suffix> is the anchor's PNG.
// --save writes our level 0 of each picture into the folder.
int main(int argc, char** argv) {
    ConvertSettings settings;
    std::string saveTo;
    int first = 1;
    for (; first + 1 < argc && argv[first][0] == '-' && argv[first][1] == '-'; first += 2) {
        const std::string option = argv[first];
        if (option == "--dither") {
            settings.dither = std::strtof(argv[first + 1], nullptr);
        } else if (option == "--save") {
            saveTo = argv[first + 1];
        }
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: pelsant_quality [--dither D] [--save <folder>] <anchor suffix> <source.png>...\n");
        return 2;
    }
    const std::string suffix = argv[first];
    double ourSeconds = 0;
    const std::clock_t cpuStart = std::clock();
    for (int i = first + 1; i < argc; ++i) {
        const std::string path = argv[i];
        const auto start = std::chrono::steady_clock::now();
        Picture source;
        if (!ReadPng(path, source)) {
            std::fprintf(stderr, "%s: cannot read\n", path.c_str());
            return 1;
        }
        const TextureKind kind = AnySeeThrough(source) ? TextureKind::Transparent : TextureKind::Normal;
        const Texture8 texture = ConvertPicture(source, kind, settings);
        ourSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double ours = Psnr(source, texture, kind);
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (!saveTo.empty()) {
            WritePng(saveTo + "/" + name, texture, kind);
        }

        Picture anchor;
        const std::string anchorPath = path.substr(0, path.size() - 4) + suffix;
        double theirs = NAN;
        if (ReadPng(anchorPath, anchor) && anchor.pixels.size() == source.pixels.size()) {
            theirs = PsnrOf(source, anchor);
        }
        std::printf("%s\t%dx%d\t%s\t%.2f\t%.2f\n", name.c_str(), source.width, source.height,
                    kind == TextureKind::Transparent ? "{" : "-", ours, theirs);
    }
    // Wall time of reading and converting; processor time of the whole run
    // (the anchor's PSNR included, a small part).
    std::printf("TIME\t%.3f\t%.3f\n", ourSeconds, static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    return 0;
}

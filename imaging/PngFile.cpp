/*
 * Encodes pictures as PNG files held in memory, and turns indexed pictures into true colour. Both
 * EncodePng overloads check the size, lay the pixels out as the encoder wants them and hand them
 * to Encode, which runs the Windows Imaging calls and copies the finished file out of a memory
 * stream. The calls keep a fixed order: size and format, then the palette, then the pixels, then
 * the frame's commit before the encoder's.
 */
#include "imaging/PngFile.h"

#include <cstring>

#include "common/Error.h"
#include "common/SystemLibrary.h"
#include "imaging/Wic.h"

namespace imaging {
namespace {

void Check(HRESULT hr, const wchar_t* what) {
    if (FAILED(hr))
        throw common::Error(std::wstring(L"Cannot write the PNG picture (") + what + L", code " + HresultText(hr) +
                            L")");
}

// The encoder counts rows and the whole picture in 32-bit bytes.
void CheckSize(int width, int height, size_t pixels, std::uint64_t bytesPerPixel) {
    // The sign is tested first, so the casts see positive numbers only. The byte count is taken in
    // 64 bits: 32768 x 32768 at 4 bytes is 2^32, one more than fits, and is refused. Encode relies
    // on this when it multiplies stride by height in a UINT.
    if (width <= 0 || height <= 0 || pixels != static_cast<size_t>(width) * static_cast<size_t>(height) ||
        std::uint64_t{pixels} * bytesPerPixel > 0xFFFFFFFFu)
        throw common::Error(L"A picture of " + std::to_wstring(width) + L" x " + std::to_wstring(height) +
                            L" pixels holds " + std::to_wstring(pixels) + L" pixels");
}

// Encodes one frame of the given pixel format; `prepare` sets what the
// format needs (a palette) before the pixels are written.
template <typename Prepare>
std::string Encode(int width, int height, const WICPixelFormatGUID& format, UINT stride, const BYTE* pixels,
                   Prepare prepare) {
    static common::SystemFunction<decltype(CreateStreamOnHGlobal)> createStream{L"ole32.dll", "CreateStreamOnHGlobal"};
    static common::SystemFunction<decltype(GetHGlobalFromStream)> globalOf{L"ole32.dll", "GetHGlobalFromStream"};
    IWICImagingFactory* factory = Factory();
    Com<IStream> stream;
    // With a null handle the stream allocates its own memory, and TRUE makes it free that memory
    // on its last release. The file must therefore be copied out before `stream` goes.
    Check(createStream(nullptr, TRUE, stream.out()), L"stream");
    Com<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()), L"encoder");
    Check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), L"encoder");
    Com<IWICBitmapFrameEncode> frame;
    Check(encoder->CreateNewFrame(frame.out(), nullptr), L"frame");
    Check(frame->Initialize(nullptr), L"frame");
    Check(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)), L"size");
    // SetPixelFormat writes back the format it will really use, which may be only the closest one.
    // Pixels laid out for another format would come out wrong, so a difference counts as a
    // failure.
    WICPixelFormatGUID accepted = format;
    Check(frame->SetPixelFormat(&accepted), L"pixel format");
    if (std::memcmp(&accepted, &format, sizeof format) != 0)
        Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT, L"pixel format");
    prepare(factory, frame.get());
    const UINT size = stride * static_cast<UINT>(height);
    Check(frame->WritePixels(static_cast<UINT>(height), stride, size, const_cast<BYTE*>(pixels)), L"pixels");
    Check(frame->Commit(), L"frame");
    Check(encoder->Commit(), L"file");

    HGLOBAL global = nullptr;
    Check(globalOf(stream.get(), &global), L"stream");
    // The length comes from the stream, because the memory block behind it can be larger than the
    // file.
    STATSTG stat{};
    Check(stream->Stat(&stat, STATFLAG_NONAME), L"stream");
    const auto* data = static_cast<const char*>(GlobalLock(global));
    std::string bytes(data, static_cast<size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(global);
    return bytes;
}

}  // namespace

std::string EncodePng(const Picture& picture) {
    CheckSize(picture.width, picture.height, picture.pixels.size(), 4);
    std::vector<BYTE> bgra(picture.pixels.size() * 4);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgba& p = picture.pixels[i];
        // The format wants blue first: r 1, g 2, b 3, a 4 is stored as 3, 2, 1, 4.
        bgra[4 * i] = p.b;
        bgra[4 * i + 1] = p.g;
        bgra[4 * i + 2] = p.r;
        bgra[4 * i + 3] = p.a;
    }
    return Encode(picture.width, picture.height, GUID_WICPixelFormat32bppBGRA, static_cast<UINT>(picture.width) * 4,
                  bgra.data(), [](IWICImagingFactory*, IWICBitmapFrameEncode*) {});
}

std::string EncodePng(const IndexedPicture& picture) {
    CheckSize(picture.width, picture.height, picture.indices.size(), 1);
    return Encode(picture.width, picture.height, GUID_WICPixelFormat8bppIndexed, static_cast<UINT>(picture.width),
                  picture.indices.data(), [&](IWICImagingFactory* factory, IWICBitmapFrameEncode* frame) {
                      WICColor colours[256];
                      for (size_t i = 0; i < 256; ++i) {
                          const Rgba& c = picture.palette[i];
                          // A WICColor is 0xAARRGGBB: opaque 1, 2, 3 becomes 0xFF010203. All 256
                          // entries are passed, used or not, so each index keeps its place.
                          colours[i] = (WICColor{c.a} << 24) | (WICColor{c.r} << 16) | (WICColor{c.g} << 8) | c.b;
                      }
                      Com<IWICPalette> palette;
                      Check(factory->CreatePalette(palette.out()), L"palette");
                      Check(palette->InitializeCustom(colours, 256), L"palette");
                      Check(frame->SetPalette(palette.get()), L"palette");
                  });
}

Picture Expanded(const IndexedPicture& picture) {
    Picture out{.width = picture.width, .height = picture.height, .pixels = {}, .hasAlpha = false};
    out.pixels.reserve(picture.indices.size());
    for (const std::uint8_t index : picture.indices) {
        out.pixels.push_back(picture.palette[index]);
        // Only entries that some pixel uses count: a transparent entry that no index names leaves
        // hasAlpha false. An 8-bit index cannot run past the 256 entries.
        out.hasAlpha = out.hasAlpha || picture.palette[index].a != 255;
    }
    return out;
}

}  // namespace imaging

// 8-bit pictures read as indices, so that a texture taken out as a PNG with
// its palette comes back to the same indices.
#include "imaging/PngFile.h"
#include "imaging/Wic.h"

namespace imaging {

// Gives the first frame's indices and palette untouched by colour conversion, or nothing if the
// bytes are empty, cannot be decoded or are not 8-bit indexed.
std::optional<IndexedPicture> DecodeIndexed(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 0xFFFFFFFFu)
        return std::nullopt;
    IWICImagingFactory* factory = Factory();
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    WICPixelFormatGUID format{};
    UINT width = 0, height = 0;
    // The order matters: each call uses what the one before it produced, and the chain stops at
    // the first failure. The size is tested last, so the buffer below is neither empty nor over
    // the limit.
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                            static_cast<DWORD>(bytes.size()))) ||
        FAILED(
            factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetPixelFormat(&format)) ||
        format != GUID_WICPixelFormat8bppIndexed || FAILED(frame->GetSize(&width, &height)) || width == 0 ||
        height == 0 || static_cast<long long>(width) * height > kMaxPicturePixels)
        return std::nullopt;
    Com<IWICPalette> palette;
    WICColor colours[256]{};
    UINT count = 0;
    if (FAILED(factory->CreatePalette(palette.out())) || FAILED(frame->CopyPalette(palette.get())) ||
        FAILED(palette->GetColors(256, colours, &count)))
        return std::nullopt;
    IndexedPicture picture{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    picture.indices.resize(static_cast<size_t>(width) * height);
    // One byte per pixel and a stride equal to the width, so rows are packed without padding and
    // pixel (x, y) is at y * width + x.
    if (FAILED(frame->CopyPixels(nullptr, width, static_cast<UINT>(picture.indices.size()), picture.indices.data())))
        return std::nullopt;
    for (size_t i = 0; i < 256; ++i) {
        // WICColor is packed as ARGB: 0x80FF4020 becomes red 255, green 64, blue 32, alpha 128.
        // Entries past the file's own count become opaque black, so all 256 are defined whatever
        // index a pixel holds.
        const WICColor c = i < count ? colours[i] : 0xFF000000;
        picture.palette[i] = {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                              static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 24)};
    }
    return picture;
}

}  // namespace imaging

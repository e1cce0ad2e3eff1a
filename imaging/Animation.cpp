#include "imaging/Animation.h"

#include <objbase.h>
#include <propidl.h>
#include <wincodec.h>

#include <algorithm>
#include <optional>

#include "imaging/PictureTexts.h"
#include "imaging/Wic.h"
#include "common/Error.h"
#include "common/PathText.h"
#include "common/SystemLibrary.h"

namespace imaging {
namespace {

bool IsGif(const std::wstring& path) { return common::LowerLatin(common::ExtensionPart(path)) == L".gif"; }

// How a frame leaves the canvas for the next one (the GIF's disposal method).
enum Disposal : unsigned { Unspecified = 0, Keep = 1, ToBackground = 2, ToPrevious = 3 };

class GifReader {
public:
    GifReader(const std::wstring& path, common::LanguageIndex language) : path_(path), language_(language) {}

    [[noreturn]] void fail(PictureFault fault, std::initializer_list<std::wstring_view> details) const {
        throw common::Error(
            common::FillText(PictureTextsFor(language_).refused, {path_, PictureFaultText(fault, details, language_)}));
    }
    void check(HRESULT hr) const {
        if (FAILED(hr))
            fail(PictureFault::Undecodable, {HresultText(hr)});
    }

    // A whole number from the metadata, or nothing where the GIF has none.
    static std::optional<unsigned> Number(IWICMetadataQueryReader* reader, const wchar_t* name) {
        static common::SystemFunction<decltype(PropVariantClear)> clear{L"ole32.dll", "PropVariantClear"};
        PROPVARIANT value;
        PropVariantInit(&value);
        if (!reader || FAILED(reader->GetMetadataByName(name, &value)))
            return std::nullopt;
        std::optional<unsigned> number;
        if (value.vt == VT_UI1)
            number = value.bVal;
        else if (value.vt == VT_UI2)
            number = value.uiVal;
        clear(&value);
        return number;
    }

    // The frame's own pixels, 32-bit with alpha, and its size.
    Picture pixels(IWICBitmapFrameDecode* frame) const {
        UINT width = 0, height = 0;
        check(frame->GetSize(&width, &height));
        if (width == 0 || height == 0)
            fail(PictureFault::NoPixels, {});
        if (static_cast<long long>(width) * height > kMaxPicturePixels)
            fail(PictureFault::TooLarge, {std::to_wstring(width), std::to_wstring(height)});
        Picture picture;
        check(ReadFramePixels(frame, width, height, picture));
        return picture;
    }

private:
    std::wstring path_;
    common::LanguageIndex language_;
};

// Lays a frame's opaque pixels over the canvas at (left, top); what falls
// outside the canvas is cut off, as viewers do.
void Lay(Picture& canvas, const Picture& frame, int left, int top) {
    for (int y = 0; y < frame.height; ++y) {
        const int cy = top + y;
        if (cy < 0 || cy >= canvas.height)
            continue;
        for (int x = 0; x < frame.width; ++x) {
            const int cx = left + x;
            const Rgba& p = frame.pixels[static_cast<size_t>(y) * static_cast<size_t>(frame.width) + x];
            if (cx >= 0 && cx < canvas.width && p.a != 0)
                canvas.pixels[static_cast<size_t>(cy) * static_cast<size_t>(canvas.width) + cx] = p;
        }
    }
}

void Clear(Picture& canvas, int left, int top, int width, int height) {
    for (int y = std::max(top, 0); y < std::min(top + height, canvas.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, canvas.width); ++x)
            canvas.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas.width) + x] = {0, 0, 0, 0};
}

}  // namespace

std::vector<AnimationFrame> DecodeAnimation(std::string_view bytes, const std::wstring& path,
                                            common::LanguageIndex language) {
    if (!IsGif(path))
        return {{DecodePicture(bytes, path, language), 0}};
    const GifReader gif(path, language);
    if (bytes.size() > 0xFFFFFFFFu)
        gif.fail(PictureFault::TooLarge, {L"?", L"?"});
    IWICImagingFactory* factory = Factory();
    Com<IWICStream> stream;
    gif.check(factory->CreateStream(stream.out()));
    gif.check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                           static_cast<DWORD>(bytes.size())));
    Com<IWICBitmapDecoder> decoder;
    gif.check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out()));
    UINT count = 0;
    gif.check(decoder->GetFrameCount(&count));
    if (count == 0)
        gif.fail(PictureFault::NoPixels, {});

    Com<IWICMetadataQueryReader> screen;
    decoder->GetMetadataQueryReader(screen.out());  // a GIF without one is sized by its first frame
    Com<IWICBitmapFrameDecode> first;
    gif.check(decoder->GetFrame(0, first.out()));
    UINT firstWidth = 0, firstHeight = 0;
    gif.check(first->GetSize(&firstWidth, &firstHeight));
    const int width = static_cast<int>(GifReader::Number(screen.get(), L"/logscrdesc/Width").value_or(firstWidth));
    const int height = static_cast<int>(GifReader::Number(screen.get(), L"/logscrdesc/Height").value_or(firstHeight));
    if (width == 0 || height == 0)
        gif.fail(PictureFault::NoPixels, {});
    // Every frame is a whole canvas: their sum is bounded, not just each.
    if (static_cast<long long>(width) * height * count > kMaxPicturePixels)
        gif.fail(PictureFault::TooLarge, {std::to_wstring(width), std::to_wstring(height)});

    Picture canvas{.width = width, .height = height};
    canvas.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba{0, 0, 0, 0});
    std::vector<AnimationFrame> frames;
    frames.reserve(count);
    for (UINT n = 0; n < count; ++n) {
        Com<IWICBitmapFrameDecode> frame;
        gif.check(decoder->GetFrame(n, frame.out()));
        Com<IWICMetadataQueryReader> metadata;
        frame->GetMetadataQueryReader(metadata.out());
        const int left = static_cast<int>(GifReader::Number(metadata.get(), L"/imgdesc/Left").value_or(0));
        const int top = static_cast<int>(GifReader::Number(metadata.get(), L"/imgdesc/Top").value_or(0));
        const unsigned disposal = GifReader::Number(metadata.get(), L"/grctlext/Disposal").value_or(Unspecified);
        int delayMs = static_cast<int>(GifReader::Number(metadata.get(), L"/grctlext/Delay").value_or(0)) * 10;
        if (delayMs < kShortestGifDelayMs)
            delayMs = kDefaultGifDelayMs;

        const Picture own = gif.pixels(frame.get());
        const Picture before = disposal == ToPrevious ? canvas : Picture{};
        Lay(canvas, own, left, top);
        canvas.hasAlpha =
            std::any_of(canvas.pixels.begin(), canvas.pixels.end(), [](const Rgba& p) { return p.a != 255; });
        frames.push_back({canvas, delayMs});
        if (disposal == ToBackground)
            Clear(canvas, left, top, own.width, own.height);
        else if (disposal == ToPrevious)
            canvas = before;
    }
    return frames;
}

std::vector<AnimationFrame> LoadAnimation(const std::wstring& path, common::LanguageIndex language) {
    return DecodeAnimation(ReadPictureFile(path, language), path, language);
}

}  // namespace imaging

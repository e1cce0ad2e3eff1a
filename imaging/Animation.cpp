/*
 * Turns picture bytes into a list of whole-canvas frames with their delays. A GIF is opened
 * through WIC, its canvas size is settled and checked against the pixel limit, and then each
 * frame's pixels, place, disposal and delay are read and handed in order to one GifCanvas, which
 * carries the picture from frame to frame. Other pictures become a single frame. A failure on the
 * way throws, so a caller gets the full list or none of it.
 */
#include "imaging/Animation.h"

#include <objbase.h>
#include <propidl.h>
#include <wincodec.h>

#include <optional>

#include "imaging/GifCanvas.h"
#include "imaging/PictureTexts.h"
#include "imaging/Wic.h"
#include "common/Error.h"
#include "common/PathText.h"
#include "common/SystemLibrary.h"

namespace imaging {
namespace {

bool IsGif(const std::wstring& path) { return common::LowerLatin(common::ExtensionPart(path)) == L".gif"; }

// Holds the path and language that each error text needs, so the decoding steps can report a
// failure by its fault and details alone.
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
        // Releases whatever GetMetadataByName put into the value, which may own memory when its
        // type is not a plain number.
        static common::SystemFunction<decltype(PropVariantClear)> clear{L"ole32.dll", "PropVariantClear"};
        PROPVARIANT value;
        PropVariantInit(&value);
        if (!reader || FAILED(reader->GetMetadataByName(name, &value)))
            return std::nullopt;
        // Stays empty for a type other than an 8-bit or 16-bit unsigned integer, so the caller's
        // value_or default applies as if the entry were absent.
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
        // Checked before the pixels are read, since a frame carries its own size, which the check
        // on the canvas does not cover.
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

}  // namespace

std::vector<AnimationFrame> DecodeAnimation(std::string_view bytes, const std::wstring& path,
                                            common::LanguageIndex language) {
    // The extension decides, not the content: GIF bytes under another extension take this path and
    // give one frame with delay 0.
    if (!IsGif(path))
        return {{DecodePicture(bytes, path, language), 0}};
    const GifReader gif(path, language);
    // The stream takes its length as a 32-bit DWORD, so a larger size would be cut short by the
    // cast below. No dimensions are known yet, hence the question marks.
    if (bytes.size() > 0xFFFFFFFFu)
        gif.fail(PictureFault::TooLarge, {L"?", L"?"});
    IWICImagingFactory* factory = Factory();
    Com<IWICStream> stream;
    gif.check(factory->CreateStream(stream.out()));
    // The stream refers to the caller's bytes without copying them, and the decoder reads from it
    // on demand, so the bytes must stay alive until the last frame is decoded.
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
    // Width and height fall back separately: if only one is missing from the metadata, only that
    // one comes from the first frame.
    const unsigned width = GifReader::Number(screen.get(), L"/logscrdesc/Width").value_or(firstWidth);
    const unsigned height = GifReader::Number(screen.get(), L"/logscrdesc/Height").value_or(firstHeight);
    if (width == 0 || height == 0)
        gif.fail(PictureFault::NoPixels, {});
    // Every frame is a whole canvas: their sum is bounded, not just each.
    // Each factor is below 2^32: the first product cannot wrap, nor the
    // second once the first is within the limit.
    const unsigned long long canvasPixels = static_cast<unsigned long long>(width) * height;
    if (canvasPixels > kMaxPicturePixels || canvasPixels * count > kMaxPicturePixels)
        gif.fail(PictureFault::TooLarge, {std::to_wstring(width), std::to_wstring(height)});

    GifCanvas canvas(static_cast<int>(width), static_cast<int>(height));
    std::vector<AnimationFrame> frames;
    // The count is bounded here: the canvas has at least one pixel, so the check above keeps count
    // within kMaxPicturePixels.
    frames.reserve(count);
    for (UINT n = 0; n < count; ++n) {
        Com<IWICBitmapFrameDecode> frame;
        gif.check(decoder->GetFrame(n, frame.out()));
        Com<IWICMetadataQueryReader> metadata;
        frame->GetMetadataQueryReader(metadata.out());
        const int left = static_cast<int>(GifReader::Number(metadata.get(), L"/imgdesc/Left").value_or(0));
        const int top = static_cast<int>(GifReader::Number(metadata.get(), L"/imgdesc/Top").value_or(0));
        // Without the entry the frame counts as Unspecified, which GifCanvas::add treats like
        // Keep: the frame stays on the canvas.
        const unsigned disposal = GifReader::Number(metadata.get(), L"/grctlext/Disposal").value_or(Unspecified);
        // GIF delays are in hundredths of a second. A stored 2 gives 20 ms and is kept; a stored 1
        // gives 10 ms and, like a missing delay, becomes 100 ms.
        int delayMs = static_cast<int>(GifReader::Number(metadata.get(), L"/grctlext/Delay").value_or(0)) * 10;
        if (delayMs < kShortestGifDelayMs)
            delayMs = kDefaultGifDelayMs;

        // Each frame must be added once and in file order, because add both returns this frame's
        // picture and prepares the canvas for the next.
        frames.push_back({canvas.add(gif.pixels(frame.get()), left, top, disposal), delayMs});
    }
    return frames;
}

std::vector<AnimationFrame> LoadAnimation(const std::wstring& path, common::LanguageIndex language) {
    return DecodeAnimation(ReadPictureFile(path, language), path, language);
}

}  // namespace imaging

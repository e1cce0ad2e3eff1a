/*
 * Turns the bytes of a picture file into pixels, or only into a size, and words what goes wrong as
 * an error that names the file. The extension alone picks the decoder: TGA goes to the project's
 * own reader, the other kinds to Windows Imaging. LoadPicture is ReadPictureFile followed by
 * DecodePicture; a caller that wants the size first can read once and pass the same bytes to
 * MeasurePicture and then DecodePicture. OpenWithSystem serves both of these, and DecodeWithSystem
 * adds the pixel limit and the reading of pixels.
 */
#include "imaging/Picture.h"

#include <objbase.h>
#include <wincodec.h>

#include <algorithm>

#include "imaging/PictureTexts.h"
#include "imaging/Tga.h"
#include "imaging/Wic.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"

namespace imaging {
namespace {

// The extensions the system's imaging component decodes for us; TGA is ours.
constexpr std::wstring_view kSystemExtensions[] = {L".png", L".jpg", L".jpeg", L".jpe", L".gif", L".bmp", L".dib"};

std::wstring LowerExtension(const std::wstring& path) { return common::LowerLatin(common::ExtensionPart(path)); }

// Being noreturn, it lets callers end a catch block or a failed check with it and need no return
// value after it.
[[noreturn]] void Refuse(const std::wstring& path, const std::wstring& reason, common::LanguageIndex language) {
    throw common::Error(common::FillText(PictureTextsFor(language).refused, {path, reason}));
}

// The first frame (of a GIF too) of a picture the system decodes, its size
// checked; the stream reads the bytes in place, so they must outlive it.
struct SystemFrame {
    // The stream and decoder variables end with OpenWithSystem, so later reads go through this
    // frame alone.
    Com<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
};

SystemFrame OpenWithSystem(std::string_view bytes, const std::wstring& path, common::LanguageIndex language) {
    const auto fail = [&](PictureFault fault, std::initializer_list<std::wstring_view> details) {
        Refuse(path, PictureFaultText(fault, details, language), language);
    };
    const auto check = [&](HRESULT hr) {
        if (FAILED(hr))
            fail(PictureFault::Undecodable, {HresultText(hr)});
    };
    // The stream takes its length as a 32-bit DWORD, and the cast below would cut a longer one. No
    // header has been read yet, so the message shows question marks for the width and height.
    if (bytes.size() > 0xFFFFFFFFu)
        fail(PictureFault::TooLarge, {L"?", L"?"});
    IWICImagingFactory* factory = Factory();
    Com<IWICStream> stream;
    check(factory->CreateStream(stream.out()));
    // The stream only reads the bytes.
    check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                       static_cast<DWORD>(bytes.size())));
    Com<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out()));
    SystemFrame opened;
    check(decoder->GetFrame(0, opened.frame.out()));
    check(opened.frame->GetSize(&opened.width, &opened.height));
    if (opened.width == 0 || opened.height == 0)
        fail(PictureFault::NoPixels, {});
    return opened;
}

Picture DecodeWithSystem(std::string_view bytes, const std::wstring& path, common::LanguageIndex language) {
    const auto fail = [&](PictureFault fault, std::initializer_list<std::wstring_view> details) {
        Refuse(path, PictureFaultText(fault, details, language), language);
    };
    const auto check = [&](HRESULT hr) {
        if (FAILED(hr))
            fail(PictureFault::Undecodable, {HresultText(hr)});
    };
    const SystemFrame opened = OpenWithSystem(bytes, path, language);
    const UINT width = opened.width, height = opened.height;
    // Widened before multiplying: 65536 x 65536 in 32-bit UINT would wrap to 0 and pass. The limit
    // is on the product, so 16384 x 4096 is still accepted, and it is checked before
    // ReadFramePixels is asked for the pixels.
    if (static_cast<long long>(width) * height > kMaxPicturePixels)
        fail(PictureFault::TooLarge, {std::to_wstring(width), std::to_wstring(height)});
    Picture picture;
    check(ReadFramePixels(opened.frame.get(), width, height, picture));
    // Judged by the pixels, not the format: a PNG with an alpha channel that is 255 throughout
    // counts as having none.
    picture.hasAlpha =
        std::any_of(picture.pixels.begin(), picture.pixels.end(), [](const Rgba& p) { return p.a != 255; });
    return picture;
}

}  // namespace

// The comparison is exact, so \".PNG\" or \"png\" is not found; the callers here pass the
// extension through LowerExtension first.
bool IsPictureExtension(std::wstring_view extension) {
    return extension == L".tga" || std::find(std::begin(kSystemExtensions), std::end(kSystemExtensions), extension) !=
                                       std::end(kSystemExtensions);
}

Picture DecodePicture(std::string_view bytes, const std::wstring& path, common::LanguageIndex language) {
    const std::wstring extension = LowerExtension(path);
    // Not "damaged": nothing was ever saved into it.
    if (bytes.empty() && IsPictureExtension(extension))
        Refuse(path, PictureFaultText(PictureFault::Empty, {}, language), language);
    if (extension == L".tga") {
        try {
            return DecodeTga(bytes, language);
        } catch (const common::Error& e) {
            // DecodeTga is not given the path, so its message becomes the reason inside one that
            // names the file.
            Refuse(path, e.message(), language);
        }
    }
    if (!IsPictureExtension(extension))
        Refuse(path, PictureFaultText(PictureFault::UnknownKind, {extension}, language), language);
    return DecodeWithSystem(bytes, path, language);
}

// kMaxPicturePixels is not applied to system-decoded pictures here: 10000 x 10000 comes back as a
// size, for the caller to compare with its own limit.
PictureSize MeasurePicture(std::string_view bytes, const std::wstring& path, common::LanguageIndex language) {
    const std::wstring extension = LowerExtension(path);
    if (extension == L".tga") {
        try {
            return MeasureTga(bytes, language);
        } catch (const common::Error& e) {
            Refuse(path, e.message(), language);
        }
    }
    if (!IsPictureExtension(extension))
        Refuse(path, PictureFaultText(PictureFault::UnknownKind, {extension}, language), language);
    const SystemFrame opened = OpenWithSystem(bytes, path, language);
    return {static_cast<int>(opened.width), static_cast<int>(opened.height)};
}

std::string ReadPictureFile(const std::wstring& path, common::LanguageIndex language) {
    std::optional<std::string> bytes;
    try {
        bytes = common::ReadFileBytes(path);
    } catch (const common::Error& e) {
        Refuse(path, e.message(), language);
    }
    // No value means there is no such file, while a file of 0 bytes gives an empty string and is
    // left for DecodePicture to refuse.
    if (!bytes)
        Refuse(path, PictureFaultText(PictureFault::Missing, {}, language), language);
    return std::move(*bytes);
}

Picture LoadPicture(const std::wstring& path, common::LanguageIndex language) {
    // The temporary string lives until DecodePicture has returned, as the decoder reads the bytes
    // in place.
    return DecodePicture(ReadPictureFile(path, language), path, language);
}

}  // namespace imaging

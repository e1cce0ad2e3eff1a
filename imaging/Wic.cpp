#include "imaging/Wic.h"

#include <cstdio>

#include "common/Error.h"
#include "common/SystemLibrary.h"

namespace imaging {
namespace {

IWICImagingFactory* CreateFactory() {
    static common::SystemFunction<decltype(CoCreateInstance)> coCreateInstance{L"ole32.dll", "CoCreateInstance"};
    common::InitializeComOnce();
    IWICImagingFactory* created = nullptr;
    const HRESULT hr = coCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                        reinterpret_cast<void**>(&created));
    if (FAILED(hr))
        throw common::Error(L"Cannot start the Windows Imaging Component: " +
                            common::SystemMessage(static_cast<unsigned long>(hr)));
    return created;
}

}  // namespace

// Each thread enters its own apartment (common::InitializeComOnce is per
// thread) and makes its own factory there: a factory made in one thread's
// single-threaded apartment belongs to that apartment, and a worker that
// used it directly would call into another thread's apartment.
//
// A thread's factory is never released: when the thread ends, its apartment
// goes first (Wine frees the component's DLL with it), and a Release after
// that would jump into code no longer there. One factory a thread, for the
// pool's few threads.
IWICImagingFactory* Factory() {
    thread_local IWICImagingFactory* factory = nullptr;
    if (!factory)
        factory = CreateFactory();
    return factory;
}

std::wstring HresultText(HRESULT hr) {
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

HRESULT ReadFramePixels(IWICBitmapSource* frame, UINT width, UINT height, Picture& picture) {
    // 32-bit BGRA, not premultiplied, is the one form every version of the
    // component converts to.
    Com<IWICFormatConverter> converter;
    HRESULT hr = Factory()->CreateFormatConverter(converter.out());
    if (SUCCEEDED(hr))
        hr = converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom);
    if (FAILED(hr))
        return hr;
    picture = Picture{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    picture.pixels.resize(static_cast<size_t>(width) * height);
    hr = converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(picture.pixels.size() * 4),
                               reinterpret_cast<BYTE*>(picture.pixels.data()));
    for (Rgba& p : picture.pixels)
        std::swap(p.r, p.b);
    return hr;
}

}  // namespace imaging

#pragma once
// The system's imaging component, shared by the picture readers and writers.
#include <objbase.h>
#include <wincodec.h>

#include <string>
#include <utility>

#include "imaging/Picture.h"

namespace imaging {

// Holds one COM interface and releases it.
template <typename Interface>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Com(Com&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Com& operator=(Com&&) = delete;
    ~Com() {
        if (p_)
            p_->Release();
    }
    Interface* operator->() const { return p_; }
    Interface* get() const { return p_; }
    Interface** out() { return &p_; }

private:
    Interface* p_ = nullptr;
};

// The calling thread's factory, made at its first use and kept for the
// thread's life: creating it costs more than decoding a small picture. Any
// thread may read pictures. Throws common::Error when the component cannot
// start.
IWICImagingFactory* Factory();

// A failure's code as the component's documentation writes it (0x88982F50).
std::wstring HresultText(HRESULT hr);

// The frame's pixels as a picture of width x height, 8-bit RGBA not
// premultiplied (hasAlpha left to the caller); the component's failure as
// its HRESULT, for the caller to word.
HRESULT ReadFramePixels(IWICBitmapSource* frame, UINT width, UINT height, Picture& picture);

}  // namespace imaging

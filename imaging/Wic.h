#pragma once
// The system's imaging component, shared by the picture readers and writers.
#include <objbase.h>
#include <wincodec.h>

#include <utility>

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

}  // namespace imaging

#include "imaging/Wic.h"

#include "common/Error.h"
#include "common/SystemLibrary.h"

namespace imaging {

// Never released, as COM may be gone by the time static objects are destroyed.
IWICImagingFactory* Factory() {
    static IWICImagingFactory* factory = [] {
        static common::SystemFunction<decltype(CoCreateInstance)> coCreateInstance{L"ole32.dll", "CoCreateInstance"};
        common::InitializeComOnce();
        IWICImagingFactory* created = nullptr;
        const HRESULT hr = coCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IWICImagingFactory, reinterpret_cast<void**>(&created));
        if (FAILED(hr))
            throw common::Error(L"Cannot start the Windows Imaging Component: " +
                                common::SystemMessage(static_cast<unsigned long>(hr)));
        return created;
    }();
    return factory;
}

}  // namespace imaging

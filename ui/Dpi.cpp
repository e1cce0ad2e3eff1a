#include "Dpi.h"

namespace ui {
namespace {
// Looked up rather than imported: a system without the function still
// starts the program, which then scales at the system DPI.
template <typename Function>
Function* User32(const char* name) {
    return reinterpret_cast<Function*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
}
}  // namespace

int ScreenDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

int Scale(int designed, int dpi) { return MulDiv(designed, dpi, 96); }
int Unscale(int pixels, int dpi) { return MulDiv(pixels, 96, dpi); }

RECT ScaleRect(POINT origin, Rect bounds, int dpi) {
    const int left = Scale(origin.x + bounds.left, dpi);
    const int top = Scale(origin.y + bounds.top, dpi);
    return {left, top, left + Scale(bounds.width, dpi), top + Scale(bounds.height, dpi)};
}

int WindowDpi(HWND hwnd) {
    static auto* const dpiForWindow = User32<decltype(GetDpiForWindow)>("GetDpiForWindow");
    const int dpi = dpiForWindow && hwnd ? static_cast<int>(dpiForWindow(hwnd)) : 0;
    return dpi > 0 ? dpi : ScreenDpi();
}

int MetricForDpi(int index, int dpi) {
    static auto* const metricForDpi = User32<decltype(GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
    return metricForDpi ? metricForDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

void AdjustForDpi(RECT& r, DWORD style, DWORD exStyle, int dpi) {
    static auto* const adjustForDpi = User32<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
}

HFONT StatusFontForDpi(int dpi) {
    static auto* const parametersForDpi = User32<decltype(SystemParametersInfoForDpi)>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (parametersForDpi && parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
        return CreateFontIndirectW(&metrics.lfStatusFont);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return nullptr;
    metrics.lfStatusFont.lfHeight = MulDiv(metrics.lfStatusFont.lfHeight, dpi, ScreenDpi());
    return CreateFontIndirectW(&metrics.lfStatusFont);
}

}  // namespace ui

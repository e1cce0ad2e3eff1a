#pragma once
// Base of every child control: creation from a designed place on a container,
// with the shared window font and a control ID of its own.
#include <windows.h>
#include <commctrl.h>

#include "Container.h"

namespace ui {

class Control : public Window {
public:
    // The designed place, relative to the container.
    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    int id() const { return id_; }

    int dpi() const override { return parent_ ? parent_->dpi() : ScreenDpi(); }
    void rescale() override;

protected:
    struct Kind {
        const wchar_t* className;
        DWORD style = 0;  // WS_CHILD | WS_VISIBLE are always added
        DWORD exStyle = 0;
        int id = 0;             // 0: a fresh ID
        bool ownClass = false;  // one of the toolkit's classes (WindowClass.h)
    };
    void createControl(Container& parent, const Kind& kind, Rect bounds, std::wstring_view text);
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(hwnd_, message, wParam, lParam);
    }

private:
    Container* parent_ = nullptr;
    Rect bounds_;
    int id_ = 0;
};

}  // namespace ui

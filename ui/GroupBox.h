#pragma once
// A group box: a frame with a caption. Controls placed on it are positioned
// relative to its top-left corner but are children of its host window.
#include "Control.h"
#include "Container.h"

namespace ui {

class GroupBox : public Container {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
    };
    void create(Container& parent, const Args& args);

    HWND host() const override { return parent_->host(); }
    POINT origin() const override;
    Rect bounds() const { return bounds_; }
    int dpi() const override { return parent_->dpi(); }
    int scrolledBy() const override { return parent_->scrolledBy(); }
    void rescale() override;

private:
    Container* parent_ = nullptr;
    Rect bounds_;
};

}  // namespace ui

#include "TaskbarProgress.h"

#include <objbase.h>
#include <shobjidl.h>

#include "common/SystemLibrary.h"

namespace ui {

TaskbarProgress::~TaskbarProgress() {
    if (list_)
        list_->Release();
}

ITaskbarList3* TaskbarProgress::list() {
    if (tried_)
        return list_;
    tried_ = true;
    static common::SystemFunction<decltype(CoCreateInstance)> coCreateInstance{L"ole32.dll", "CoCreateInstance"};
    common::InitializeComOnce();
    ITaskbarList3* created = nullptr;
    if (FAILED(coCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                reinterpret_cast<void**>(&created))))
        return nullptr;
    if (FAILED(created->HrInit())) {
        created->Release();
        return nullptr;
    }
    list_ = created;
    return list_;
}

void TaskbarProgress::set(int done, int total) {
    if (ITaskbarList3* taskbar = list()) {
        taskbar->SetProgressState(window_, TBPF_NORMAL);
        taskbar->SetProgressValue(window_, static_cast<ULONGLONG>(done), static_cast<ULONGLONG>(total));
    }
}

void TaskbarProgress::setGoingOn() {
    if (ITaskbarList3* taskbar = list())
        taskbar->SetProgressState(window_, TBPF_INDETERMINATE);
}

void TaskbarProgress::clear() {
    // Nothing was shown before the first use, so nothing to take back.
    if (list_)
        list_->SetProgressState(window_, TBPF_NOPROGRESS);
}

}  // namespace ui

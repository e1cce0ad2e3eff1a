#include "ui/GuardedCommand.h"

#include "ui/Application.h"

namespace ui {

int RunGuardedCommand(const std::function<int()>& job, const std::function<void(const std::wstring&)>& print,
                      int refused) {
    Application::setErrorSink(print);
    int exitCode = refused;
    const int guarded = Application::runOnce([&] { exitCode = job(); });
    Application::setErrorSink(nullptr);
    return guarded == 0 ? exitCode : refused;
}

}  // namespace ui

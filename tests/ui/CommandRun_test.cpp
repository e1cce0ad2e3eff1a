#include "ui/CommandRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "common/Error.h"

namespace ui {
namespace {

// Whatever ends a command, of any type, is a line and a refusal.
TEST(CommandRun, EveryFaultBecomesALineAndExitCode1) {
    const struct {
        const char* what;
        std::function<CommandRun()> build;
        std::vector<std::wstring> lines;
        int exitCode;
    } cases[] = {
        {"a build",
         [] {
             return CommandRun{kCommandDone, {L"Wrote"}};
         },
         {L"Wrote"},
         kCommandDone},
        {"out of memory", []() -> CommandRun { throw std::bad_alloc(); }, {}, kCommandRefused},
        {"an error", []() -> CommandRun { throw common::Error(L"Broken"); }, {L"Broken."}, kCommandRefused},
        {"a foreign exception", []() -> CommandRun { throw 42; }, {}, kCommandRefused},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> printed;
        EXPECT_EQ(RunPrinted(c.build, [&](const std::wstring& line) { printed.push_back(line); }), c.exitCode)
            << c.what;
        ASSERT_EQ(printed.size(), 1u) << c.what;
        if (!c.lines.empty()) {
            EXPECT_EQ(printed, c.lines) << c.what;
        }
        EXPECT_FALSE(printed[0].empty()) << c.what;
    }
}

}  // namespace
}  // namespace ui

#include "ui/CommandRun.h"

#include "common/ConsoleOutput.h"
#include "common/Error.h"
#include "common/SharedTexts.h"
#include "common/TextFields.h"
#include "ui/Application.h"

namespace ui {

CommandRun RefusedBy(const std::exception& e, const std::wstring& closing) {
    CommandRun run{kCommandRefused, common::SplitLines(common::MessageOf(e))};
    run.lines.push_back(closing);
    return run;
}

int RunPrinted(const std::function<CommandRun()>& command, const PrintLine& print) {
    Application::setErrorSink(print);
    int exitCode = kCommandRefused;
    const int guarded = Application::runOnce([&] {
        const CommandRun run = command();
        for (const std::wstring& line : run.lines)
            print(line);
        exitCode = run.exitCode;
    });
    Application::setErrorSink(nullptr);
    return guarded == 0 ? exitCode : kCommandRefused;
}

std::optional<int> RunCommandLine(const CommandLine& commandLine) {
    const Arguments arguments = common::ProgramArguments();
    if (!commandLine.isCommand(arguments))
        return std::nullopt;
    common::ConsoleOutput console;
    return RunPrinted(
        [&] {
            const common::LanguageIndex language = commandLine.language();
            if (common::IsKnownLanguage(language))
                common::SetMessageLanguage(language);
            return commandLine.run(arguments, language);
        },
        [&console](const std::wstring& line) { console.line(line); });
}

}  // namespace ui

/*
 * Splits a command line into words with a three-state character scanner and keeps the process's
 * own arguments in one function-local list. ProcessCommandLine chooses between them: the
 * environment line goes through SplitCommandLine, while recorded argv entries are returned
 * unsplit, so SetProcessArguments has to run first for them to be there.
 */
#include "framework/CommandLine.h"

#include <cstdlib>

namespace {

enum class ScanState { kPlain, kQuoted, kEscaped };

std::vector<std::string>& ProcessArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

} // namespace

std::vector<std::string> SplitCommandLine(const char* text)
{
    std::vector<std::string> words;
    if (text == nullptr)
        return words;
    std::string word;
    ScanState state = ScanState::kPlain;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        switch (state) {
        case ScanState::kPlain:
            if (c == ' ') {
                if (!word.empty())
                    words.push_back(std::move(word));
                // A moved-from string has no guaranteed content, so it is emptied before the next
                // word starts.
                word.clear();
            } else if (c == '"') {
                state = ScanState::kQuoted;
            } else {
                word += c;
            }
            break;
        case ScanState::kQuoted:
            if (c == '"')
                state = ScanState::kPlain;
            else if (c == '~')
                state = ScanState::kEscaped;
            else
                word += c;
            break;
        case ScanState::kEscaped:
            // For example, "x~"y" with its outer quotes gives the single word x"y.
            if (c == '"' || c == '~') {
                word += c;
                state = ScanState::kQuoted;
            } else if (c == ' ') {
                if (!word.empty())
                    words.push_back(std::move(word));
                word.clear();
            } else {
                word += c;
            }
            break;
        }
    }
    // No space follows the last word, so it is stored here, even when its quote was never closed.
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

void SetProcessArguments(int argc, char** argv)
{
    ProcessArguments().assign(argv, argv + (argc > 0 ? argc : 0));
}

std::vector<std::string> ProcessCommandLine()
{
    if (const char* line = std::getenv("VM_CMDLINE"))
        return SplitCommandLine(line);
    return ProcessArguments();
}

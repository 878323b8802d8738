/*
 * Splits a typed line into words and offers the arguments to the commands of that name, until one
 * takes them.
 */
#include "platform/CommandConsole.h"

using namespace Engine;

namespace Platform {

// Commands hold a bare pointer to their owner, so none may outlive it.
void CommandConsole::Unregister(const Object* owner) {
    std::erase_if(m_Commands, [&](const Command& command) { return command.Owner == owner; });
}

void CommandConsole::Run(std::string_view line) {
    if (!Application::IsDebugBuild()) {
        throw Error("There is no console without --debug.");
    }
    // Two blanks in a row give an empty word, which would be counted as an argument.
    const auto words = Filtered(Split(line, ' '), [](const std::string& word) { return !word.empty(); });
    if (words.empty()) {
        return;
    }
    std::vector<std::string> forms;
    for (const Command& command : Filtered(m_Commands, [&](const Command& each) { return each.Name == words[0]; })) {
        // False means that the number or kind of the words did not fit. What the method itself
        // throws goes to the caller, and no further form is tried.
        if (command.TryRun(Words(words).subspan(1))) {
            return;
        }
        forms.push_back(command.Synopsis());
    }
    throw ArgumentError(forms.empty() ? Format("There is no command \"{0}\".", words[0])
                                      : "Usage: " + Join(forms, ", or "));
}

std::vector<std::string> CommandConsole::Help() const {
    std::vector<std::string> lines;
    for (const Command& command : m_Commands) {
        lines.push_back(command.Synopsis() + " - " + command.Description);
    }
    return lines;
}

} // namespace Platform

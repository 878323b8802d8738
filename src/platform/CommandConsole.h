#pragma once

#include "engine/Engine.h"
#include "engine/app/Runtime.h"
#include "engine/data/EnumText.h"

namespace Platform {

/// The commands that developers type into the running game. It takes none unless the game was started with `--debug`.
///
///     CommandConsole::Get().Register(this, "toll", "GOLD", "Sets the toll", &TollGate::SetToll);
class CommandConsole final : public Engine::Module {
public:
    static CommandConsole& Get() { return Engine::Runtime::Get<CommandConsole>(); }

    /// The method may take whole numbers, texts and enumerations, and throws to refuse. Of several commands with one
    /// name, the first that the arguments fit is run.
    template <class Owner, class... Parameters>
    void Register(Owner* owner, std::string name, std::string usage, std::string description,
                  void (Owner::*method)(Parameters...)) {
        const auto tryRun = [owner, method](Words words) {
            return words.size() == sizeof...(Parameters) &&
                   Call(owner, method, words, std::index_sequence_for<Parameters...>());
        };
        m_Commands.push_back({owner, std::move(name), std::move(usage), std::move(description), tryRun});
    }
    /// An owner calls it before it dies.
    void Unregister(const Engine::Object* owner);

    /// Runs a name and its arguments, which blanks separate. Throws an `Engine::Error` that says why it was refused.
    void Run(std::string_view line);
    /// One line for each command.
    std::vector<std::string> Help() const;

private:
    using Words = std::span<const std::string>;

    struct Command {
        std::string Synopsis() const { return Usage.empty() ? Name : Name + ' ' + Usage; }

        const Engine::Object* Owner;
        std::string Name;
        std::string Usage;
        std::string Description;
        std::function<bool(Words)> TryRun; ///< False if the arguments do not fit.
    };

    template <class T>
    static std::optional<T> Parse(const std::string& word) {
        if constexpr (std::is_enum_v<T>) {
            return Engine::ParseEnum<T>(word);
        } else if constexpr (std::is_same_v<T, int>) {
            return Engine::ParseInt(word);
        } else {
            return word;
        }
    }

    template <class Owner, class... Parameters, std::size_t... Index>
    static bool Call(Owner* owner, void (Owner::*method)(Parameters...), Words words, std::index_sequence<Index...>) {
        const bool fit = (Parse<std::decay_t<Parameters>>(words[Index]).has_value() && ...);
        if (fit) {
            (owner->*method)(*Parse<std::decay_t<Parameters>>(words[Index])...);
        }
        return fit;
    }

    std::vector<Command> m_Commands;
};

} // namespace Platform

/*
 * Turns a command line into one run of a registered command. Each command becomes a subcommand,
 * and they all fill one shared invocation. The result goes out as JSON on standard output and as
 * the exit status.
 */
#include "bootstrap/CommandLine.h"
#include "playtest/Registry.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Engine;
using namespace Playtest;

namespace {

int Run(const Command& command, const Invocation& invocation) {
    Value summary = Value::Map();
    bool passed = false;
    // The summary is filled by reference, so what a command set before it threw is still printed
    // beside the failure.
    try {
        passed = command.Run(invocation, summary);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        summary.Set("failure", error.what());
    }
    std::cout << Json::Print(summary) << std::endl;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int count, char** arguments) {
    Invocation invocation;
    std::uint64_t seed = 1;
    CLI::App parser("Plays Dorevi offscreen; see docs/playtest.md.", "playtest");
    parser.footer(std::string(Dorevi::FirstLanguageHelp) + " The gallery is in English unless it is given --german.");
    // Subcommands inherit fallthrough as they are added, so it is set before the loop; it lets
    // --seed follow the subcommand's name.
    parser.require_subcommand(1)->fallthrough();
    Dorevi::AddGameOptions(parser, invocation.Options);
    parser.add_option("--seed", seed, "Fixes every random number")->capture_default_str();
    for (const Command& command : All<Command>()) {
        CLI::App* subcommand = parser.add_subcommand(command.Name, command.Help);
        // An empty name means that the command takes no argument. It must not be null, though the
        // flags may be.
        if (*command.Argument) {
            subcommand->add_option(command.Argument, invocation.Argument)->required(!command.MayOmitArgument);
        }
        if (command.Flag) {
            subcommand->add_flag(command.Flag, invocation.Flag, command.FlagHelp);
        }
        if (command.OtherFlag) {
            subcommand->add_flag(command.OtherFlag, invocation.OtherFlag, command.OtherFlagHelp);
        }
    }
    CLI11_PARSE(parser, count, arguments);

    invocation.Options.Seed = seed;
    const auto isChosen = [&](const Command& each) { return parser.got_subcommand(each.Name); };
    return Run(*FindIf(All<Command>(), isChosen), invocation);
}

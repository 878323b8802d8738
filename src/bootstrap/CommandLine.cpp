/*
 * Turns the command line into launch options with CLI11. ReadCommandLine builds a parser, has
 * AddGameOptions bind the options to it, and parses; a result without a value means that the
 * launch may go on.
 */
#include "bootstrap/CommandLine.h"

#include "bootstrap/Launch.h"

#include <CLI/CLI.hpp>

using namespace Engine;

namespace Dorevi {

namespace {

Vector2Int ParseSize(const std::string& text) {
    constexpr int smallest = 90, largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const Vector2Int size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // Text that is no number became 0 above and fails the range here. The count is needed too, as
    // a lone "800" is both front and back and would pass for 800 by 800.
    if (sides.size() != 2 || size != glm::clamp(size, smallest, largest)) {
        throw CLI::ValidationError(
            "--size", Format("expected a size such as 1280x720, each side from {0} to {1}", smallest, largest));
    }
    return size;
}

} // namespace

// The parser keeps references into `options`, which must therefore outlive the parsing.
void AddGameOptions(CLI::App& parser, LaunchOptions& options) {
    parser.add_option("--data-dir", options.DataFolder, "Where the game saves")->type_name("DIR");
    parser.add_option("--cloud", options.CloudFile, "The database that stands in for the cloud")->type_name("FILE");
    // The validator's description is emptied because CLI11 would otherwise add it to FILE in the
    // help.
    parser.add_option("--settings", options.SettingsFile, "A JSON file of settings")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.WindowSize = ParseSize(text); },
            "The window's size in pixels")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    parser.add_flag("--debug", options.Debug, "Count as a debug build, with its tools and log");
    parser.set_version_flag("--version", Format("{0} {1}", GameTitle, Application::Version()));
}

std::optional<int> ReadCommandLine(int count, char** arguments, LaunchOptions& options) {
    CLI::App parser("Dorevi, a tactical card battle game.", "dorevi");
    parser.footer("The game saves in $XDG_DATA_HOME/dorevi unless told otherwise. " + std::string(FirstLanguageHelp));
    AddGameOptions(parser, options);
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` and `--version` as exceptions too; `exit` prints the fitting text
        // and gives 0 for those.
        return parser.exit(error);
    }
}

} // namespace Dorevi

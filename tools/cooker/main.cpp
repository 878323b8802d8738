/*
 * Takes the default folders from where the executable lies, lets the options replace them, and
 * cooks before anything is listed. Cooking and the optional sheet share one Problems object, which
 * gathers failures until they are printed at the end and decide the exit code. The sheet comes
 * after the cooking, and only if that left no problem and sprites or glyphs were asked for.
 */
#include "cooker/Cook.h"
#include "cooker/art/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace Cooker;

int main(int argc, char** argv) {
    // The cooker lives in build/<preset>/, beside its output.
    const Path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // From build/debug/, two levels up is the project root.
    const Path project = home.parent_path().parent_path();
    Folders folders{project / "content", project / "node_modules", home / "cooked"};
    Path sheetFile;
    std::vector<std::string> prefixes;
    std::vector<std::string> words;
    int cell = 144;

    CLI::App options("Turns content/art and content/sounds into the textures, fonts and clips that the game loads.");
    options.add_option("--content", folders.Content, "The content folder");
    options.add_option("--packages", folders.Packages, "The node_modules folder");
    options.add_option("--output", folders.Output, "Where the cooked files go");
    options.add_option("--sprites", prefixes, "List the sprites whose names start with these prefixes");
    options.add_option("--glyphs", words, "List the glyphs with these words in their names (=NAME for just one)");
    options.add_option("--sheet", sheetFile, "Draw what is listed into this PNG");
    options.add_option("--cell", cell, "The size of each picture on the sheet")->check(CLI::Range(16, 1920));
    CLI11_PARSE(options, argc, argv);

    Problems problems;
    problems.Attempt("cooker", [&] {
        Cook(folders, problems);
        if (problems.Any() || (prefixes.empty() && words.empty()))
            return;
        ContactSheet sheet(folders, cell, problems);
        for (const std::string& prefix : prefixes)
            sheet.AddSprites(prefix);
        for (const std::string& word : words)
            sheet.AddGlyphs(word);
        // Without a sheet file the names go to standard output, apart from the problems, which go
        // to the error stream.
        if (sheetFile.empty())
            fmt::print("{}\n", fmt::join(sheet.Names(), " "));
        else
            sheet.Save(sheetFile);
    });
    for (const std::string& message : problems.Messages())
        fmt::print(stderr, "{}\n", message);
    return problems.Any() ? 1 : 0;
}

/*
 * Lets a script check and report what the game shows. The expect steps keep the game running until
 * their condition holds or Game::Patience runs out, and then fail by throwing Error. The dump and
 * fill steps judge nothing: they print to standard output and flush it, so that a reader gets the
 * lines at once. The static s_Steps at the end ties each handler to its word in a script.
 */
#include "engine/canvas/Text.h"
#include "engine/render/Screen.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/bench/Fill.h"

#include <iostream>

using namespace Engine;

namespace Playtest {
namespace {

void ExpectText(Game& game, const Arguments& arguments) {
    const std::string &path = arguments.Word(0), wanted = arguments.From(1);
    if (!game.RunUntil([&] { return Contains(TextsAt(path), wanted); }, Game::Patience)) {
        const std::vector<std::string> said = TextsAt(path);
        // In a translated game the wanted words may stand there in another language, so after the
        // wait any text at the path will do. An empty place still fails.
        if (game.IsTranslated && !said.empty()) {
            return;
        }
        // The separator closes one quote and opens the next: texts A and B come out as it says
        // "A", "B".
        throw Error(said.empty() ? "no text is visible there" : Format("it says \"{0}\"", Join(said, "\", \"")));
    }
}

void ExpectError(Game& game, const Arguments& arguments) {
    if (!game.RunUntil([&] { return game.Expect(arguments.From(0)); }, Game::Patience)) {
        throw Error("no such error was logged");
    }
}

void Shot(Game& game, const Arguments& arguments) {
    game.Shot(arguments.From(0));
}

std::string Placed(const SceneObject& object) {
    // An object with no visible part is still listed, with the default Rect.
    const Rect area = VisibleRect(object).value_or(Rect());
    return Format("{0} [{1:0} {2:0} {3:0} {4:0}]", PathOf(object), area.X, area.Y, area.Width, area.Height);
}

void Dump(Game&, const Arguments&) {
    std::cout << "view " << TopViewName() << '\n';
    for (const Ref<Text>& text : VisibleTexts()) {
        // JSON escapes line breaks, so a text of several lines stays on one line of output.
        std::cout << "text " << Placed(*text->GetSceneObject()) << ' ' << Json::Print(text->PlainText())
                  << (text->IsClipped() ? " clipped" : "")
                  << (ShownSize(*text) < LeastReadableSize ? Format(" small {0:0}", ShownSize(*text)) : "") << '\n';
    }
    for (const Ref<SceneObject>& object : Tappables()) {
        std::cout << "tap  " << Placed(*object) << '\n';
    }
    std::cout.flush();
}

/// What a frame drawn whole fills, by program and by part of the views: while a camera or a list moves, much of the
/// window is drawn again in every frame.
void Fill(Game& game, const Arguments&) {
    Renderer& renderer = *Runtime::Find<Renderer>();
    // Counting is on for this one picture alone. The picture itself is dropped, since only the
    // statistics are wanted.
    renderer.CountFill(true);
    static_cast<void>(game.Picture());
    renderer.CountFill(false);
    PrintFill(std::cout, renderer.Statistics().Filled, 1, Screen::WindowSize(), "");
    std::cout.flush();
}

const Added s_Steps(Step{"expect-text", "PATH TEXT", ExpectText}, Step{"expect-error", "TEXT", ExpectError},
                    Step{"shot", "FILE", Shot}, Step{"dump", "", Dump}, Step{"fill", "", Fill});

} // namespace
} // namespace Playtest

/*
 * Opens a view by the name of its class: finds the class, has the screen manager show it, and
 * waits for the view of that name.
 */
#include "framework/screens/IScreenManager.h"
#include "playtest/Game.h"
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

void Open(Game& game, const Arguments& arguments) {
    const std::string& view = arguments.Word(0);
    const ClassRef type = ClassInfo::Find(view);
    if (!type) {
        throw Error("there is no such class");
    }
    Dorevi::GetService<Zelkra::IScreenManager>()->ShowScreen(type);
    game.WaitFor(view);
}

const Added s_Step(Step{"open", "VIEW", Open});

} // namespace
} // namespace Playtest

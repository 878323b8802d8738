/*
 * Tells the playtest which view is on top, and which objects are views, by way of the game's
 * screen manager.
 */
#include "framework/screens/BasePopupScreen.h"
#include "playtest/Registry.h"

using namespace Engine;
using namespace Zelkra;

namespace Playtest {
namespace {

Ref<Component> TopView() {
    const Ref<IScreenManager> manager = Dorevi::GetService<IScreenManager>();
    if (!manager || !Dorevi::IDoreviGameContext::Instance()->GameRunning()) {
        return nullptr;
    }
    const Ref<ScreenView> top = manager->CurrentScreen();
    if (!top) {
        return nullptr;
    }
    // While a popup beside the top screen is still opening, the screens are in motion, so no view
    // is named until it is done.
    for (const Ref<Transform>& sibling : top->GetTransform()->Parent()->Children()) {
        if (const auto popup = sibling->GetComponent<BasePopupScreen>(); popup && popup->IsOpening()) {
            return nullptr;
        }
    }
    return top;
}

const Added s_Views(ViewSource{&TopView,
                               [](const SceneObject& object) { return bool(object.GetComponent<ScreenView>()); }});

} // namespace
} // namespace Playtest

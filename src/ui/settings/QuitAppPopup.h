#pragma once

#include "ui/popups/GenericDoreviPopup.h"

namespace Dorevi {

/// The question before leaving the game, which may come with an interstitial.
class QuitAppPopup final : public GenericDoreviPopup {
public:
    static void Describe(Engine::Class<QuitAppPopup>& type);

    static void Ask(Zelkra::IScreenManager& screens, Action leave);
    GenericDoreviPopup& WithParams(Zelkra::GenericPopupType type, std::string caption) override;
};

} // namespace Dorevi

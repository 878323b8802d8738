/*
 * Changes the music as the player moves between screens. Initialize subscribes to the screen
 * manager, and each change then looks up the new screen in a configured table and asks for the
 * music list found there, or for a default one.
 */
#include "engine/audio/Audio.h"
#include "framework/screens/ScreenView.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

struct SoundConectionScreen {
    static void Describe(Class<SoundConectionScreen>& type) {
        type.Required("Screen", &SoundConectionScreen::Screen)
            .Required("Connection", &SoundConectionScreen::Connection);
    }

    ClassRef Screen;
    std::string Connection; ///< The name of a music list.
};

/// Gives each screen its music, which plays on under popups.
class SoundFader final : public Component, public virtual IService, public virtual IInitializableContext {
public:
    static void Describe(Class<SoundFader>& type) { type.Field("ScrrenFades", &SoundFader::m_ScrrenFades); }

    void Initialize(IDoreviGameContext& context) override {
        context.ServiceLocator().Require<IScreenManager>()->OnScreenChange.Subscribe(this, &SoundFader::ScreenChanged);
    }

    void CheckContent(std::vector<std::string>& problems) const override {
        for (const SoundConectionScreen& entry : m_ScrrenFades) {
            if (!Audio::HasMusic(entry.Connection)) {
                problems.push_back(Format("there is no music list {0}", entry.Connection));
            }
        }
    }

private:
    void ScreenChanged(const ScreenChangeArgs& change) {
        // Checked before the lookup, so an entry for a popup has no effect.
        if (change.To->GetAttribute().IsPopup) {
            return;
        }
        // If two entries include the same screen the earlier one wins, so a narrow entry has to
        // stand before a wide one.
        const SoundConectionScreen* own =
            FindIf(m_ScrrenFades, [&](const SoundConectionScreen& entry) { return entry.Screen.Includes(*change.To); });
        // CheckContent looks only at the names in the table, so the list "Default" has to exist
        // apart from that check.
        Audio::PlayMusic(own ? own->Connection : "Default");
    }

    std::vector<SoundConectionScreen> m_ScrrenFades; ///< The first that fits counts.
};
ENGINE_CLASS(SoundFader, Component);

} // namespace Dorevi

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;

namespace Dorevi {

/// Tells the player, over everything else, that the save was found damaged at launch and where it has been kept.
class DamagedSaveNotice final : public Component {
public:
    static void Describe(Class<DamagedSaveNotice>& type) {
        type.Required("Notice", &DamagedSaveNotice::m_Notice)
            .Required("Message", &DamagedSaveNotice::m_Message)
            .Method("Acknowledge", &DamagedSaveNotice::Acknowledge);
    }

    void Acknowledge() {
        Platform::LocalStore::Get().ForgetDamagedFile();
        GetSceneObject()->Destroy();
    }

private:
    void WhenStarted() override {
        if (!Platform::LocalStore::Get().DamagedFile()) {
            return GetSceneObject()->Destroy();
        }
        m_Notice->SetActive(true);
        ShowMessage();
        Localization::OnLanguageChanged.Subscribe(this, &DamagedSaveNotice::ShowMessage);
    }

    void ShowMessage() {
        if (const auto& file = Platform::LocalStore::Get().DamagedFile()) {
            m_Message->SetText(Localization::Format("DamagedSave/Message", file->filename().string()));
        }
    }

    Ref<SceneObject> m_Notice;
    Ref<Text> m_Message;
};
ENGINE_CLASS(DamagedSaveNotice, Component);

/// Shows a banner for as long as the save cannot be written.
class FailingSaveNotice final : public Component {
public:
    static void Describe(Class<FailingSaveNotice>& type) { type.Required("Banner", &FailingSaveNotice::m_Banner); }

private:
    void EveryFrame() override { m_Banner->SetActive(Platform::LocalStore::Get().IsFailing()); }

    Ref<SceneObject> m_Banner;
};
ENGINE_CLASS(FailingSaveNotice, Component);

} // namespace Dorevi

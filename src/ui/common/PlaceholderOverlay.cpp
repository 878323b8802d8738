#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "framework/screens/IScreenManager.h"
#include "platform/commerce/Placeholder.h"

using namespace Engine;
using namespace Zelkra;
using Platform::Placeholder;

namespace Dorevi {

/// Draws the platform's placeholder sheets over everything. While one is up it takes all taps, and the Back key.
class PlaceholderOverlay final : public Component {
public:
    static void Describe(Class<PlaceholderOverlay>& type) {
        type.Required("Sheet", &PlaceholderOverlay::m_Sheet)
            .Required("Title", &PlaceholderOverlay::m_Title)
            .Required("Text", &PlaceholderOverlay::m_Text)
            .Required("Progress", &PlaceholderOverlay::m_Progress)
            .Required("ConfirmButton", &PlaceholderOverlay::m_ConfirmButton)
            .Required("ConfirmLabel", &PlaceholderOverlay::m_ConfirmLabel)
            .Method("Confirm", &PlaceholderOverlay::Confirm)
            .Method("Cancel", &PlaceholderOverlay::Cancel);
    }

    void Confirm() { Placeholder::Get().Complete(); }
    void Cancel() { Placeholder::Get().Cancel(); }

private:
    void WhenCreated() override { Placeholder::Get().OnCurrentChanged.Subscribe(this, &PlaceholderOverlay::Show); }

    void Show() {
        const Platform::PlaceholderSheet* sheet = Placeholder::Get().Current();
        if (const auto screens = GetService<IScreenManager>();
            screens && m_Sheet->IsActiveSelf() != (sheet != nullptr)) {
            m_BackWasPrevented = std::exchange(screens->PreventEscapeClick, sheet || m_BackWasPrevented);
        }
        m_Sheet->SetActive(sheet != nullptr);
        if (sheet) {
            m_Title->SetText(sheet->Title);
            m_Text->SetText(sheet->Text);
            m_ConfirmLabel->SetText(sheet->ConfirmLabel);
            ShowProgress(*sheet);
        }
    }

    void ShowProgress(const Platform::PlaceholderSheet& sheet) {
        const float progress = Placeholder::Get().Progress();
        const bool confirmable = progress >= 1 && !sheet.ConfirmLabel.empty();
        m_Progress->SetFillAmount(progress);
        m_Progress->GetTransform()->Parent()->SetObjectActive(!confirmable);
        m_ConfirmButton->SetObjectActive(confirmable);
    }

    // Late in the frame, so that the screen manager has passed over the key by the time that it is let go again.
    void AfterEveryFrame() override {
        if (const Platform::PlaceholderSheet* sheet = Placeholder::Get().Current()) {
            ShowProgress(*sheet);
            if (Input::KeyWentDown(Key::Escape)) {
                Cancel();
            }
        }
    }

    Ref<SceneObject> m_Sheet;
    Ref<Text> m_Title;
    Ref<Text> m_Text;
    Ref<Image> m_Progress; ///< The filling of a bar, which gives way to the button.
    Ref<Button> m_ConfirmButton;
    Ref<Text> m_ConfirmLabel;
    bool m_BackWasPrevented = false;
};
ENGINE_CLASS(PlaceholderOverlay, Component);

} // namespace Dorevi

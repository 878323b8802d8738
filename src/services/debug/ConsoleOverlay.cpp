/*
 * Lets a command be typed, runs it through the command console and shows the result. `Open` lists
 * the available commands and starts editing; `Submit` runs a line and starts editing again, so
 * that several can be entered in a row. `EveryFrame` shows the opener only while a game runs.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/core/Services.h"
#include "platform/CommandConsole.h"

using namespace Engine;

namespace Dorevi {

/// The window into which developers type the console's commands. Without `--debug` it switches its object off.
class ConsoleOverlay final : public Component {
public:
    static void Describe(Class<ConsoleOverlay>& type) {
        type.Required("Opener", &ConsoleOverlay::m_Opener)
            .Required("Window", &ConsoleOverlay::m_Window)
            .Required("Commands", &ConsoleOverlay::m_Commands)
            .Required("Answer", &ConsoleOverlay::m_Answer)
            .Required("Line", &ConsoleOverlay::m_Line)
            .Method("Open", &ConsoleOverlay::Open)
            .Method("Submit", &ConsoleOverlay::Submit);
    }

    void Open() {
        m_Commands->SetText(Join(Platform::CommandConsole::Get().Help(), "\n"));
        m_Window->SetActive(true);
        m_Line->BeginEditing();
    }

    /// A line that is refused stays, to be corrected.
    void Submit(std::string line) {
        try {
            // `Run` throws to refuse a line, which skips the echo and the clearing of the input
            // below.
            Platform::CommandConsole::Get().Run(line);
            m_Answer->SetText("> " + line);
            m_Line->SetText("");
        } catch (const Error& refusal) {
            m_Answer->SetText(refusal.what());
        }
        m_Line->BeginEditing();
    }

private:
    void WhenCreated() override {
        if (!Application::IsDebugBuild()) {
            SetObjectActive(false);
        }
    }

    void EveryFrame() override {
        // Asked for anew in each frame, because there may be no context at some point while this
        // object lives.
        const auto context = IDoreviGameContext::Instance();
        m_Opener->SetActive(context && context->GameRunning());
    }

    Ref<SceneObject> m_Opener;
    Ref<SceneObject> m_Window;
    Ref<Text> m_Commands;
    Ref<Text> m_Answer;
    Ref<InputField> m_Line;
};

ENGINE_CLASS(ConsoleOverlay, Component);

} // namespace Dorevi

/*
 * Gives screens and popups their common start, parameters, buttons and background. InitScreen
 * wraps the call of Init in a function for EnsureAfterStartRun, which queues it until WhenStarted
 * has run; AfterStartExecutions then empties the queue two frames later. Back does no closing
 * itself but raises OnBackClick, which the manager passes on.
 */
#include "framework/screens/ScreenView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/core/screen/ScreenshotHelper.h"

using namespace Engine;

namespace Zelkra {

void ScreenView::Describe(Class<ScreenView>& type) {
    type.Field("ScreenLayout", &ScreenView::m_ScreenLayout)
        .Method("Back", &ScreenView::Back)
        .Method("OptionsClick", &ScreenView::OptionsClick);
}
ENGINE_CLASS(ScreenView, Component);

void ScreenView::InitScreen(std::vector<std::any> initParams) {
    EnsureAfterStartRun([this, initParams = std::move(initParams)] { Init(initParams); });
}

void ScreenView::InitScreen(ScreenParams initParams) {
    EnsureAfterStartRun([this, initParams = std::move(initParams)] { Init(initParams); });
}

// A view without the attribute cannot be opened through the manager, which reads it for every view
// it opens.
const ViewAttribute& ScreenView::GetAttribute() const {
    const ViewAttribute* attribute = GetClass() ? GetClass()->FindAttachment<ViewAttribute>() : nullptr;
    return attribute ? *attribute : throw Error(ClassName() + " cannot be shown: attach a ViewAttribute to its class.");
}

Ref<Image> ScreenView::Background() const {
    return GetComponent<Image>();
}

Ref<Image> ScreenView::RenderBackground() {
    constexpr int Width = 75, BlurRadius = 2, BlurPasses = 2;
    const Ref<Image> background = Background();
    if (!background) {
        return nullptr;
    }
    m_BackgroundPicture = ScreenshotHelper::TakeScreenshot(Width, BlurRadius, BlurPasses);
    // The material is made once and kept, while the picture is taken anew on each call.
    if (!m_ShaderedMaterial) {
        m_ShaderedMaterial = Material::Create(Shader::Find("zk/fast/PopUpBg"));
        m_ShaderedMaterial->SetFloat("_Covers", GetAttribute().HideScreensUnder ? 1 : 0);
    }
    background->SetSprite(m_BackgroundPicture);
    background->SetMaterial(m_ShaderedMaterial);
    return background;
}

void ScreenView::SetBackground(const Ref<Image>& other) {
    if (const Ref<Image> background = Background(); background && other) {
        // Sharing ownership keeps the picture alive when the other view replaces its own. The
        // material is not stored in m_ShaderedMaterial, so a later RenderBackground here still
        // uses one with this view's own _Covers.
        m_BackgroundPicture = other->GetSprite().Share();
        background->SetSprite(m_BackgroundPicture);
        background->SetMaterial(other->GetMaterial());
    }
}

void ScreenView::EnsureAfterStartRun(std::function<void()> action) {
    m_Started ? action() : m_StartExecutions.push_back(std::move(action));
}

void ScreenView::Back() {
    OnBackClick.Raise(this);
}

void ScreenView::WhenStarted() {
    // The layout comes first, so that the queued Init calls can find their components.
    InitializeComponents();
    AfterStartExecutions();
    m_Started = true;
}

ScreenInitException ScreenView::WrongParams(const std::type_info& wanted, const ScreenInitParams* found) {
    return ScreenInitException("Parameters passed are not correct " + TypeName(wanted) + " but found " +
                               (found ? TypeName(typeid(*found)) : "null"));
}

// Without a layout no button is connected; with one, either button may be absent.
void ScreenView::InitializeComponents() {
    if (!m_ScreenLayout) {
        return;
    }
    m_ScreenLayout->InitializeComponents(GetTransform());
    if (const auto options = GetScreenComponent<Button>("OptionsButton")) {
        options->OnClick.Subscribe(this, &ScreenView::OptionsClick);
    }
    if (const auto back = GetScreenComponent<Button>("BackButton")) {
        back->OnClick.Subscribe(this, &ScreenView::Back);
    }
}

Task<> ScreenView::AfterStartExecutions() {
    // No routine of this object, which would end if it were hidden: the queued work may be the granting of a reward.
    co_await NextFrame();
    co_await NextFrame();
    // The queue is moved out before the loop, so an action cannot alter the list being walked. The
    // view is tested before each action, as an earlier one may have destroyed it.
    for (const auto& action : std::exchange(m_StartExecutions, {})) {
        if (!IsDestroyed()) {
            action();
        }
    }
}

} // namespace Zelkra

#pragma once

#include "ui/common/ITooltipService.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// Fills the canvas. Its window stands on the element that it explains, and never leaves the screen.
class TooltipPanel final : public Engine::Component, public virtual ITooltipService {
public:
    static void Describe(Engine::Class<TooltipPanel>& type);

    void Show(std::string text, Engine::Ref<Engine::Transform> origin, bool centerX) override;
    void Show(Engine::Ref<Engine::RectTransform> tooltip, Engine::Ref<Engine::Transform> origin) override;
    void Hide() override;
    Engine::Rect OpenArea(const Engine::Transform& space) const override;

private:
    void WhenCreated() override;
    void EveryFrame() override;

    void RemoveContent();
    void OpenAt(const Engine::Transform& origin, bool centerX);
    void ScaleWindow(float scale);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::RectTransform> m_TooltipWindow; ///< Anchored at the centre, with its pivot at the bottom.
    Engine::Ref<Engine::RectTransform> m_Child;
    Engine::Vector2 m_OriginalSize;
    bool m_TooltipVisible = false;
    std::int64_t m_ShownInFrame = 0;
};

} // namespace Dorevi

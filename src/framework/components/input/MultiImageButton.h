#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"

namespace Engine {
class Image;
}

namespace Zelkra {

/// A button that gives further images other sprites while it is pressed.
class MultiImageButton : public Engine::Button {
public:
    static void Describe(Engine::Class<MultiImageButton>& type);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    void WhenDisabled() override;

private:
    void Show(const std::vector<Engine::Ref<Engine::Sprite>>& sprites);

    std::vector<Engine::Ref<Engine::Image>> m_AditionalGraphics;
    std::vector<Engine::Ref<Engine::Sprite>> m_PressedSwitchSprites; ///< One for each of them.
    std::vector<Engine::Ref<Engine::Sprite>> m_BaseSprites;          ///< As they were at the first press.
};

} // namespace Zelkra

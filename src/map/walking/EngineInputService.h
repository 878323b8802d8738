/*
 * Input service on top of the engine's Input, with one pending press as its only state.
 */
#pragma once

#include "map/walking/IInputService.h"

namespace Dorevi {

class EngineInputService final : public Engine::Object,
                                 public virtual IInputService,
                                 public virtual Zelkra::IUpdateable {
public:
    float Horizontal() const override;
    float Vertical() const override;
    Engine::Vector2 MousePosition() const override;
    bool IsPointerOverUI() const override;

    void OnUpdate() override;

private:
    struct Press {
        Engine::Vector2 Position;
        bool IsOverUi = false;
        bool Dragged = false;
    };

    // Empty while the pointer is up; set on press and reset on release.
    std::optional<Press> m_Press;
};

} // namespace Dorevi

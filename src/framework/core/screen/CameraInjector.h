#pragma once

#include "engine/Engine.h"

namespace Engine {
class Camera;
}

namespace Zelkra {

class INeedCamera {
public:
    virtual ~INeedCamera() = default;
    virtual void SetCamera(Engine::Ref<Engine::Camera> camera) = 0;
};

/// Hands the camera on to the canvas and the canvas scaler beside it.
class CameraConsumer final : public Engine::Component, public virtual INeedCamera {
public:
    void SetCamera(Engine::Ref<Engine::Camera> camera) override;
};

/// When it is created, gives the main camera to the first `INeedCamera` of each listed object. It must come after the
/// camera in its scene.
class CameraInjector final : public Engine::Component {
public:
    static void Describe(Engine::Class<CameraInjector>& type);

private:
    void WhenCreated() override;

    std::vector<Engine::Ref<Engine::SceneObject>> m_NeedCamera;
};

} // namespace Zelkra

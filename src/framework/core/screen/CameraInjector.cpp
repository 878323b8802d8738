/*
 * Passes the main camera to whatever needs one, at the moment the injector is created.
 * `INeedCamera` is the link between the two sides, and `CameraConsumer` forwards the camera to the
 * canvases and scalers on its own object.
 */
#include "framework/core/screen/CameraInjector.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(CameraConsumer, Component);

void CameraConsumer::SetCamera(Ref<Camera> camera) {
    for (const Ref<Canvas>& canvas : GetComponents<Canvas>()) {
        canvas->SetCamera(camera);
    }
    // Each scaler forgets its fitted revision on this call, and so refits with the new camera.
    for (const Ref<CanvasScalerCustom>& scaler : GetComponents<CanvasScalerCustom>()) {
        scaler->SetCamera(camera);
    }
}

void CameraInjector::Describe(Class<CameraInjector>& type) {
    type.Field("NeedCamera", &CameraInjector::m_NeedCamera);
}
ENGINE_CLASS(CameraInjector, Component);

void CameraInjector::WhenCreated() {
    for (const auto& consumer : ObjectExtensions::FirstComponentOfEach<INeedCamera>(m_NeedCamera)) {
        consumer->SetCamera(Camera::Main());
    }
}

} // namespace Zelkra

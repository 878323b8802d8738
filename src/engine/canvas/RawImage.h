#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

class Texture;

/// A whole texture stretched over a rectangle, or without one a plain colour.
class RawImage final : public Graphic {
public:
    static void Describe(Class<RawImage>& type);

    RawImage() : Graphic(true) {}

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);

private:
    void BuildMesh(GraphicMesh& mesh) override;

    Ref<Texture> m_Texture;
};

} // namespace Engine

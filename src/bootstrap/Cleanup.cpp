#include "engine/Engine.h"

using namespace Engine;

namespace Dorevi {

/// Before the game begins anew, destroys the listed ones among the objects that survive scene loads.
class Cleanup final : public Component {
public:
    static void Describe(Class<Cleanup>& type) { type.Field("CleanupObjects", &Cleanup::m_CleanupObjects); }

private:
    void WhenCreated() override {
        for (const Ref<SceneObject>& survivor : Scenes::Persistent()->Roots()) {
            if (Contains(m_CleanupObjects, survivor->Name())) {
                survivor->Destroy();
            }
        }
    }

    std::vector<std::string> m_CleanupObjects; ///< Names of root objects.
};
ENGINE_CLASS(Cleanup, Component);

} // namespace Dorevi

/*
 * Registers the integer and float assets with the engine, both taking their fields from the shared
 * template.
 */
#include "framework/persistence/values/PersistentValues.h"

using namespace Engine;

namespace Zelkra {

void PersistentInt::Describe(Class<PersistentInt>& type) {
    type.Include<PersistentScriptableAsset>();
}
ENGINE_CLASS(PersistentInt, Asset);

void PerzistentFloat::Describe(Class<PerzistentFloat>& type) {
    type.Include<PersistentScriptableAsset>();
}
ENGINE_CLASS(PerzistentFloat, Asset);

} // namespace Zelkra

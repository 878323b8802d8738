/*
 * Registers the abstract `ScriptableCondition` as a kind of `Asset`.
 */
#include "framework/assets/ScriptableCondition.h"

namespace Zelkra {

ENGINE_CLASS(ScriptableCondition, Engine::Asset);

} // namespace Zelkra

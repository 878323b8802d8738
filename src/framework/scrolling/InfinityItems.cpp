/*
 * Binds a row to its list and index, storing both before it raises OnReloadEvent and calls
 * OnReloadedIndex, so that handlers can read them.
 */
#include "framework/scrolling/InfinityItems.h"

using namespace Engine;

namespace Zelkra {

void InfinityBaseItem::Describe(Class<InfinityBaseItem>& type) {
    type.Field("OnReloadEvent", &InfinityBaseItem::OnReloadEvent);
}
ENGINE_CLASS(InfinityBaseItem, Component);

void InfinityBaseItem::Reload(Ref<InfinityScrollView> view, int index) {
    m_InfinityScrollView = std::move(view);
    m_Index = index;
    OnReloadEvent.Raise(index);
    OnReloadedIndex();
}

} // namespace Zelkra

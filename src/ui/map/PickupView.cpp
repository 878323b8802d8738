/*
 * Shows each item just picked up as an icon with its amount; the panel calls SetItem for every
 * entry.
 */
#include "ui/map/PickupView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Dorevi {

void PickupItemView::Describe(Class<PickupItemView>& type) {
    type.Required("Image", &PickupItemView::m_Image).Required("Count", &PickupItemView::m_Count);
}
ENGINE_CLASS(PickupItemView, Component);

void PickupItemView::SetItem(const IPickupItem& item) {
    m_Image->SetSprite(item.Type()->Icon());
    // A count of 5 reads "+5".
    m_Count->SetText(Localization::FormatText("+{0}", item.Count()));
}

ENGINE_CLASS(PickupView, Component);

} // namespace Dorevi

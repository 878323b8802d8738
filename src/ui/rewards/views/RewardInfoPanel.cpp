/*
 * Turns the preview of a chest into a currency row, a total range of cards and two groups of
 * rarity images, sure and possible. Create does this from one list of lines: it adds up the cards,
 * splits the lines by their minimum, removes the images of the previous preview and shows the new
 * ones. The images are remembered in m_ShownTypes, which serves both to avoid repeats and to
 * destroy them later.
 */
#include "ui/rewards/views/RewardInfoPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/common/Extensions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Opacity of rarities that may not come; sure ones are shown at 1.
constexpr float PossibleAlpha = 0.35f;

} // namespace

void RewardTypeCountRow::Describe(Class<RewardTypeCountRow>& type) {
    type.Required("TypeIcon", &RewardTypeCountRow::m_TypeIcon).Required("Label", &RewardTypeCountRow::m_Label);
}
ENGINE_CLASS(RewardTypeCountRow, Component);

void RewardTypeCountRow::SetRewardCount(const RewardTypeCount& count) {
    m_TypeIcon->SetSprite(count.Type->Icon);
    // Decorations work on the same image, so they follow the sprite, which could otherwise undo
    // what they set.
    for (const auto& decoration : count.Decorations) {
        decoration->Decorate(*m_TypeIcon);
    }
    m_Label->SetText(FormatingExtensions::ToLabel({count.MinAmount, count.MaxAmount}));
}

void RewardTypeCountPanel::Describe(Class<RewardTypeCountPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(RewardTypeCountPanel, Component);

void RewardInfoPanel::Describe(Class<RewardInfoPanel>& type) {
    type.Required("CurrencyRewardRow", &RewardInfoPanel::m_CurrencyRewardRow)
        .Required("CardsLabel", &RewardInfoPanel::m_CardsLabel)
        .Required("SureCardTypesPanel", &RewardInfoPanel::m_SureCardTypesPanel)
        .Required("PossibleCardTypesPanel", &RewardInfoPanel::m_PossibleCardTypesPanel)
        .Required("CarTypePrefab", &RewardInfoPanel::m_CarTypePrefab)
        .Field("CurrencyReards", &RewardInfoPanel::m_CurrencyReards)
        .Field("CardRewards", &RewardInfoPanel::m_CardRewards);
}
ENGINE_CLASS(RewardInfoPanel, Component);

void RewardInfoPanel::Create(const RewardPreview& counts) {
    int leastCards = 0, mostCards = 0;
    // Stays hidden unless a currency line turns up, so a reused panel doesn't show the last
    // chest's currency.
    m_CurrencyRewardRow->SetObjectActive(false);
    for (const RewardTypeCount& line : counts) {
        if (Contains(m_CurrencyReards, line.Type)) {
            m_CurrencyRewardRow->SetObjectActive(true);
            // There is a single row: with several currency lines, the last one remains.
            m_CurrencyRewardRow->SetRewardCount(line);
        }
        // Card lines of 2 to 4 and 0 to 3 add up to a label for 2 to 7. Without card lines both
        // totals stay 0.
        if (Contains(m_CardRewards, line.Type)) {
            leastCards += line.MinAmount;
            mostCards += line.MaxAmount;
        }
    }
    m_CardsLabel->SetText(FormatingExtensions::ToLabel({leastCards, mostCards}));

    // A line with a minimum above zero is sure. One with a minimum of zero is possible, unless a
    // sure line has the same Id: with A from 2, A from 0 and B from 0, A is sure and only B is
    // possible. The sure list must be complete before the second pass searches it. Currency lines
    // are not filtered out, but they add an image only if they have decorations.
    RewardPreview sure, possible;
    std::ranges::copy_if(counts, std::back_inserter(sure), [](const auto& line) { return line.MinAmount > 0; });
    std::ranges::copy_if(counts, std::back_inserter(possible), [&](const auto& line) {
        return line.MinAmount == 0 && std::ranges::find(sure, line.Id, &RewardTypeCount::Id) == sure.end();
    });
    ClearTypes();
    ShowTypes(sure, m_SureCardTypesPanel, 1);
    ShowTypes(possible, m_PossibleCardTypesPanel, PossibleAlpha);
}

/// Each rarity once in this list, though it may be in the other too.
void RewardInfoPanel::ShowTypes(const RewardPreview& lines, const Ref<Transform>& panel, float alpha) {
    // Marks where this list's images begin. If the sure list has added two, the possible list
    // starts at 2 and is compared only with its own. It is an index because adding images may move
    // the elements and invalidate an iterator.
    const std::size_t first = m_ShownTypes.size();
    for (const RewardTypeCount& line : lines) {
        for (const auto& decoration : line.Decorations) {
            const auto isShown = [&](const ShownType& shown) { return shown.Decoration->Equals(*decoration); };
            if (std::any_of(m_ShownTypes.begin() + static_cast<std::ptrdiff_t>(first), m_ShownTypes.end(), isShown)) {
                continue;
            }
            const Ref<Image> graphic = Instantiate(m_CarTypePrefab, panel);
            decoration->Decorate(*graphic);
            graphic->SetAlpha(alpha);
            m_ShownTypes.push_back({decoration, graphic});
        }
    }
}

void RewardInfoPanel::ClearTypes() {
    // The member is emptied before the loop, so it keeps no reference to a destroyed image and a
    // second call finds nothing to do.
    for (const ShownType& shown : std::exchange(m_ShownTypes, {})) {
        shown.Graphic->GetSceneObject()->Destroy();
    }
}

} // namespace Dorevi

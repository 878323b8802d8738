/*
 * Registers chests and their types with the engine, and runs the component that shows one chest.
 * `Init` gives it a closed chest, a click is merely passed on as an event, and `OnOpened` marks it
 * open and reports which chest it was.
 */
#include "framework/rewards/RewardChest.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void RewardChestType::Describe(Class<RewardChestType>& type) {
    type.Field("Value", &RewardChestType::Value)
        .Required("Name", &RewardChestType::m_Name)
        .Required("Icon", &RewardChestType::Icon)
        .Required("OpenedGraphic", &RewardChestType::OpenedGraphic)
        .Field("UnlockTime", &RewardChestType::UnlockTime);
}
ENGINE_CLASS(RewardChestType, Asset);

void RewardChest::Describe(Class<RewardChest>& type) {
    type.Required("Id", &RewardChest::Id).Required("Type", &RewardChest::Type);
}

void MonoChest::Describe(Class<MonoChest>& type) {
    type.Method("OnClick", &MonoChest::OnClick);
}
ENGINE_CLASS(MonoChest, Component);

void MonoChest::Init(RewardChest chest) {
    Chest = std::move(chest);
    // Without this, a component used again would show its next chest as open already.
    Open = false;
}

void MonoChest::OnOpened() {
    // Set before the event, so that subscribers find the chest open.
    Open = true;
    OnChestOpened.Raise(Chest);
}

} // namespace Zelkra

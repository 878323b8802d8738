#pragma once

#include "battle/grid/GridGenerationSettings.h"

namespace Dorevi {

/// The rows in which an army of so many stacks starts.
struct StartingCells {
    static void Describe(Engine::Class<StartingCells>& type);

    int UnitCount = 0;
    std::vector<bool> CellOccupation; ///< One flag a row.
};

class UnitGeneratorSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitGeneratorSettings>& type);

    const Engine::Ref<GridGenerationSettings>& GridSettings() const { return m_GridSettings; }
    const std::vector<StartingCells>& UnitPositionSettings() const { return m_UnitPositionSettings; }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    Engine::Ref<GridGenerationSettings> m_GridSettings;
    std::vector<StartingCells> m_UnitPositionSettings;
};

} // namespace Dorevi

/*
 * Binds the grid and deployment settings to their asset field names and checks that the deployment
 * patterns have enough rows.
 */
#include "battle/grid/UnitGeneratorSettings.h"

using namespace Engine;

namespace Dorevi {

void GridGenerationSettings::Describe(Class<GridGenerationSettings>& type) {
    type.Field("Height", &GridGenerationSettings::m_Height).Field("Width", &GridGenerationSettings::m_Width);
}
ENGINE_CLASS(GridGenerationSettings, Asset);

void StartingCells::Describe(Class<StartingCells>& type) {
    type.Field("UnitCount", &StartingCells::UnitCount).Field("CellOccupation", &StartingCells::CellOccupation);
}

void UnitGeneratorSettings::Describe(Class<UnitGeneratorSettings>& type) {
    type.Field("GridSettings", &UnitGeneratorSettings::m_GridSettings)
        .Field("UnitPositionSettings", &UnitGeneratorSettings::m_UnitPositionSettings);
}
ENGINE_CLASS(UnitGeneratorSettings, Asset);

void UnitGeneratorSettings::CheckContent(std::vector<std::string>& problems) const {
    for (const StartingCells& pattern : m_UnitPositionSettings) {
        // Too few flags would leave stacks without a row: two flags for a UnitCount of 3 are
        // reported. Extra flags pass, since the selector stops once each stack has a cell.
        if (std::ranges::count(pattern.CellOccupation, true) < pattern.UnitCount) {
            problems.push_back(Format("The pattern for {0} stacks flags too few rows.", pattern.UnitCount));
        }
    }
}

} // namespace Dorevi

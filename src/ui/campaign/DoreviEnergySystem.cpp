/*
 * Supplies the game's side of the energy system: exceptions are logged to the console as errors,
 * and low energy is announced in an Ok popup with the icon of the pool concerned.
 */
#include "framework/energy/MonoEnegrySystem.h"
#include "ui/popups/GenericDoreviPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class DoreviEnergySystem final : public MonoEnegrySystem {
    void LogException(const std::exception& error) override { Console::Error(error.what()); }

    void LowEnergyPopup(EnergySystem& pool) override {
        GetService<IScreenManager>()
            ->ShowScreen<GenericDoreviPopup>()
            ->WithParams(GenericPopupType::Ok, "Low Stamina")
            .SetDescription("Don`t have enought stamina wait a bit.")
            .SetIcon(pool.Icon);
    }
};
ENGINE_CLASS(DoreviEnergySystem, MonoEnegrySystem);

} // namespace Dorevi

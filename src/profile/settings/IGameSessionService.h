#pragma once

#include "framework/core/Services.h"
#include "framework/core/time/SerializableTime.h"

namespace Dorevi {

struct GameSession {
    static void Describe(Engine::Class<GameSession>& type);

    int SessionNumber = 0;                         ///< 0 on the first start.
    Zelkra::SerializableDateTime LastSessionEnded; ///< The last pause or quit.
    Zelkra::SerializableDateTime LastRefill;       ///< Of the free heals.
    int FreeRefils = 0;                            ///< How often the army can still be healed for nothing.
};

class IGameSessionService : public virtual Zelkra::IService {
public:
    /// The live record. What is changed through it is stored with the next save.
    virtual GameSession& Session() = 0;
};

} // namespace Dorevi

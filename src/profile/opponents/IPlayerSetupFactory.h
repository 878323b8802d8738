#pragma once

#include "profile/army/PlayerSetup.h"
#include "profile/opponents/IOpponentGeneratorService.h"

namespace Dorevi {

class ScriptableLevelDefinition;

/// Makes the two sides of a battle.
class IPlayerSetupFactory : public virtual Zelkra::IService {
public:
    /// The current hero with every owned spell. As side 0 it fights with the profile's own stacks, and keeps its
    /// losses.
    virtual std::shared_ptr<CardDoreviPlayerSetup> ConstructDefaultPlayer(int playerNumber) = 0;
    /// The computer plays better as the player wins more. Without a name it takes that of a league rival.
    virtual std::shared_ptr<CardDoreviPlayerSetup>
    ConstructDefaultOpponent(int playerNumber, const GeneratedOponent& opponent,
                             std::optional<std::string> opponentName = {}) = 0;
    /// The hero of a level of the campaign, with a copy of its army. Only a level that teaches holds back for a
    /// beginner.
    virtual std::shared_ptr<DoreviPlayerSetup> ConstructLevelOpponent(int playerNumber,
                                                                      const ScriptableLevelDefinition& level) = 0;
};

} // namespace Dorevi

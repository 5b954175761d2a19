#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/ICombatModification.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // A game-mode definition whose battles carry modifiers of their own.
    class IBattleGameDefinition
    {
    public:
        using ModificationList =
            std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>>;

        virtual ~IBattleGameDefinition() = default;
        // The battles' environment; null when the mode has none.
        virtual const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const = 0;
        virtual const ModificationList& BattleModifications() const = 0;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

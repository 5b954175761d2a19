#pragma once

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
        virtual const ModificationList& BattleModifications() const = 0;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

/*
 * Prepares the environment of an event battle and scores an army under it. Create copies the
 * template, overlays buffs and at most one unit constraint and returns the copy, leaving the
 * template unchanged. MeasureArmy reads the constraint from such an environment, so the score
 * follows the rule that was picked for the battle.
 */
#include "game/EventModes/EventEnvironment.h"

#include "framework/Core/Randomization/IRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/PlayerArmy/IPlayerArmy.h"

namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
{
    std::shared_ptr<BattleEnvironmentSetup> Create(const BattleEnvironmentSetup& environmentTemplate,
                                                   const UnitBuffs& buffs, const UnitConstrains& constraints,
                                                   Korvel::Framework::Core::Randomization::IRandom& random,
                                                   bool buffsEvenWhenEmpty)
    {
        auto environment = std::make_shared<BattleEnvironmentSetup>(environmentTemplate);
        // With no buffs the template's own list stays, unless the flag asks for an empty list to
        // replace it.
        if (!buffs.empty() || buffsEvenWhenEmpty)
        {
            std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitCombatEffect>> effects;
            effects.reserve(buffs.size());
            for (const auto& buff : buffs)
                effects.push_back(buff);
            environment->Unitbuffs = std::move(effects);
        }
        // The random source is drawn on only when there is a constraint to pick; otherwise the
        // template's own constraint stays.
        if (!constraints.empty())
            environment->UnitConstrain =
                Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(constraints, &random);
        return environment;
    }

    int64_t MeasureArmy(const Player::IPlayerArmy* army, const BattleEnvironmentSetup& environment)
    {
        if (army == nullptr)
            return 0;
        if (environment.UnitConstrain == nullptr)
            return army->GetArmyScore();
        return army->GetArmyScore(nullptr, UnitConstrains{environment.UnitConstrain});
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment

/*
 * Turns configured settings into the values a map run uses. GetSettings picks the range for a
 * setup score and returns a copy with battle powers scaled to it, while BattleModifications
 * gathers the environment's buffs and optional constraint into one list.
 */
#include "game/EventModes/MapGameModeDefinitions.h"

#include "game/Players/BattleEnvironmentModifications.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    std::shared_ptr<Map::Interactables::MapInteractablesSettings> MapInteractablesRangedSettings::GetSettings(
        float setupScore) const
    {
        const MapInteractablesRangeSettings& chosen = ChooseRange(setupScore);
        if (chosen.Settings == nullptr)
            return nullptr;
        // The clone takes the scaled powers, so a second call starts from the configured ones
        // again.
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> copy = chosen.Settings->Clone();
        // The distance above the range start is added before the factor: score 120, start 100,
        // power 10 and modifier 2 give (120 - 100 + 10) * 2 = 60.
        for (Map::Interactables::BattleInteractableSettings& battle : copy->Battles)
            battle.Power = (setupScore - chosen.Range.x + battle.Power) * BattlePowerModifier;
        return copy;
    }

    const IBattleGameDefinition::ModificationList& MapGameModeDefinition::BattleModifications() const
    {
        using External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator;
        std::vector<std::shared_ptr<UnitBuffCombatModificator>> buffs;
        // Effects of another type, and null ones, fail the cast and are left out.
        if (BattleEnvironmentSetup.Unitbuffs.has_value())
            for (const auto& effect : *BattleEnvironmentSetup.Unitbuffs)
                if (auto buff = std::dynamic_pointer_cast<UnitBuffCombatModificator>(effect))
                    buffs.push_back(std::move(buff));
        std::vector<std::shared_ptr<Units::UnitTemplateConstrain>> constraints;
        if (BattleEnvironmentSetup.UnitConstrain != nullptr)
            constraints.push_back(BattleEnvironmentSetup.UnitConstrain);
        // Rebuilt on each call and returned by reference, so a later call replaces the list an
        // earlier caller still refers to.
        m_Modifications =
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::CreateModifications(buffs,
                                                                                                           constraints);
        return m_Modifications;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes

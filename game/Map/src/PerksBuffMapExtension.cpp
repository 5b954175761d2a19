/*
 * Turns the player's merged perks into unit buffs at the start of a battle. Initialize fetches the
 * perks service, and PreBattle asks it anew each time, so the extension keeps no perk values of
 * its own. Without the service or without perks the battle setup is left untouched.
 */
#include "game/Map/Extensions/Kinds/PerksBuffMapExtension.h"

#include "engine/core/MathCs.h"
#include "game/Adventure/IPerksService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitConditions.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    std::shared_ptr<IMapExtension> PerksBuffMapExtensionSettings::Create(MapExtensionsRepository&, MapDefinition&)
    {
        return std::make_shared<PerksBuffMapExtension>();
    }

    void PerksBuffMapExtension::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PerksService = context.ServiceLocator().Get<Adventure::IPerksService>();
    }

    void PerksBuffMapExtension::PreBattle(const Runtime::Interaction::BattleSetup&,
                                          const Runtime::Interaction::HeroSetup&,
                                          Core::BattleEnvironmentSetup& enviroment)
    {
        if (m_PerksService == nullptr)
            return;
        const auto perks = m_PerksService->GetMergedPerks();
        if (perks.empty())
            return;
        // Buffs already in the setup are kept, and the perks are appended after them.
        if (!enviroment.Unitbuffs)
            enviroment.Unitbuffs.emplace();
        for (const auto& perk : perks)
        {
            if (perk == nullptr)
                continue;
            auto buff = std::make_shared<Core::UnitBuffCombatModificator>();
            // The buff takes a whole number, so the perk's value is rounded rather than cut off:
            // 2.6 becomes 3.
            buff->Buffs->push_back({perk->BuffTemplate, static_cast<int32_t>(Engine::MathCs::Round(perk->Value))});
            // Both conditions added below must hold: the unit belongs to player number 0 and has
            // the perk's Fraction.
            buff->Condition->ConditionType = Heroes::ConditionType::And;
            buff->Condition->Conditions.push_back(std::make_shared<Units::PlayerNumberCondition>(0));
            auto faction = std::make_shared<Units::UnitFractionCondition>();
            faction->Fraction = perk->Fraction;
            buff->Condition->Conditions.push_back(std::move(faction));
            enviroment.Unitbuffs->push_back(std::move(buff));
        }
    }
} // namespace Scripts::Runtime::Map::MapExtensions

/*
 * Adds the player's merged perks to a battle as faction buffs before it starts. Initialize fetches
 * the perks service, and PreBattle reads the perks from it anew for each battle.
 */
#include "game/Map/Extensions/Kinds/PerksBuffMapExtension.h"

#include "game/Adventure/IPerksService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Players/FactionBuffModificator.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Both arguments are ignored; the new extension has no service until Initialize is called on
    // it.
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
        // Without the service the battle setup is left as it is.
        if (m_PerksService == nullptr)
            return;
        const auto perks = m_PerksService->GetMergedPerks();
        if (perks.empty())
            return;
        // The buff list is optional and is created here just when there are perks. A list that
        // already exists is kept, and the perk buffs are appended to it.
        if (!enviroment.Unitbuffs)
            enviroment.Unitbuffs.emplace();
        for (const auto& perk : perks)
        {
            if (perk == nullptr)
                continue;
            auto buff = Core::PlayerFactionBuff(perk->BuffTemplate, perk->Value, perk->Fraction);
            enviroment.Unitbuffs->push_back(std::move(buff));
        }
    }
} // namespace Scripts::Runtime::Map::MapExtensions

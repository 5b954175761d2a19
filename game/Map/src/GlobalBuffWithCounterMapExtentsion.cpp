/*
 * Adds buffs to the battles fought on a map, in plain form while no counter charge is held and in
 * countered form otherwise. Activate loads the stored charge count and starts listening for
 * pickups, which raise it. PreBattle reads that count to choose between the two lists, and
 * PostBattle uses a charge once a battle has a result. The count in m_Data is the state that links
 * these calls.
 */
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"

#include "framework/Core/Messages.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Events/ChannelId.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    using Korvel::Framework::Core::Messages;
    using MapChannel = Events::ChannelId::Map;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    std::shared_ptr<IMapExtension> GlobalBuffWithCounterMapExtentsionSettings::Create(
        MapExtensionsRepository& repository, MapDefinition& map)
    {
        return std::make_shared<GlobalBuffWithCounterMapExtentsion>(*this, repository, map);
    }

    GlobalBuffWithCounterMapExtentsion::GlobalBuffWithCounterMapExtentsion(
        const GlobalBuffWithCounterMapExtentsionSettings& settings, MapExtensionsRepository& repository,
        MapDefinition& map)
        : m_Settings(settings), m_Map(map), m_Data(repository, map.Id, settings.DataKey)
    {
        for (const auto& buff : settings.Buffs)
        {
            // Each buff is wrapped once here, so m_CounterBuff keeps the order of the settings and
            // the same wrapper objects are handed to each countered battle.
            auto countered = std::make_shared<Core::CounterUnitBuffCombatModificator>();
            countered->CounterBuff = buff;
            m_CounterBuff.push_back(std::move(countered));
        }
    }

    void GlobalBuffWithCounterMapExtentsion::Activate()
    {
        m_Data.Load();
        Messages::Subscribe(MapChannel::PICKUP_OBJECT, {this, &GlobalBuffWithCounterMapExtentsion::OnPickup});
    }

    void GlobalBuffWithCounterMapExtentsion::Deactivate()
    {
        // Names the same object and method pair that Activate subscribed.
        Messages::Unsubscribe(MapChannel::PICKUP_OBJECT, {this, &GlobalBuffWithCounterMapExtentsion::OnPickup});
    }

    void GlobalBuffWithCounterMapExtentsion::OnPickup(::Scripts::Events::ObjectPickupArgs* pickup)
    {
        if (const int32_t charges = ChargesPickedUp(pickup, m_Settings.CounterInteractable.Get()); charges != 0)
            m_Data.Add(charges);
    }

    void GlobalBuffWithCounterMapExtentsion::PreBattle(const Runtime::Interaction::BattleSetup&,
                                                       const Runtime::Interaction::HeroSetup&,
                                                       Core::BattleEnvironmentSetup& enviroment)
    {
        // Created only when absent, so buffs that are already in the setup stay; both branches
        // below append after them.
        if (!enviroment.Unitbuffs)
            enviroment.Unitbuffs.emplace();
        // A count of 0 gives the plain buffs, a count of 1 or more the countered ones, never both.
        if (m_Data.Count() < 1)
            enviroment.Unitbuffs->insert(enviroment.Unitbuffs->end(), m_Settings.Buffs.begin(), m_Settings.Buffs.end());
        else
            enviroment.Unitbuffs->insert(enviroment.Unitbuffs->end(), m_CounterBuff.begin(), m_CounterBuff.end());
    }

    void GlobalBuffWithCounterMapExtentsion::PostBattle(const Runtime::Interaction::BattleSetup&,
                                                        const Runtime::Interaction::HeroSetup&,
                                                        Core::BattleEnvironmentSetup&, const Core::BattleResult* result)
    {
        // Without a result the battle costs no charge.
        if (result != nullptr)
            m_Data.Use();
    }
} // namespace Scripts::Runtime::Map::MapExtensions

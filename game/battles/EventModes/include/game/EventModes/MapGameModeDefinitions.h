/*
 * Declares two designer assets for events played on a map and lists the fields each exposes to
 * reflection. Each asset holds its map settings as data and, through GetSingleEventGame, makes the
 * game object that runs one event. The first also answers battle queries itself, from its own
 * environment; the refreshing one does not, since RefreshingMapGameMode implements that interface
 * on the running game.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/EventModes/MapModeSetting.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"
#include "game/TimedEvents/GameModes/SingleTimedEventGameModeDefinition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Designer asset: an event played on a map, with its object tiers per difficulty.
    class MapGameModeDefinition final
        : public Engine::DataAssetOf<MapGameModeDefinition, SingleTimedEventGameModeDefinition>,
          public IBattleGameDefinition
    {
    public:
        // The template of the event's panel.
        Engine::AssetRef EventMapVisualPrefab;
        // Separate from the list below: filling one leaves the other untouched.
        MapModeSetting m_MapModeSetting;
        // One per difficulty, Normal first.
        std::vector<MapModeSetting> MapModeSettings;
        bool HasChoosableDifficulty = false;
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup BattleEnvironmentSetup;

        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
        {
            // Never null, but it points into this asset, so it must not be kept longer than the
            // definition lives.
            return &BattleEnvironmentSetup;
        }
        // The environment's buffs, then its constraint when it has one.
        const ModificationList& BattleModifications() const override;

    protected:
        std::unique_ptr<IEventGame> GetSingleEventGame(const SingleTimedEventSetting& setting) const override;

    private:
        // BattleModifications is const and returns a reference, so its list needs storage that
        // outlasts the call. It is left out of Describe and so is not asset data.
        mutable ModificationList m_Modifications;
    };

    // Designer asset: an event whose map is laid anew at every interval.
    class RefreshingMapGameModeDefinition final
        : public Engine::DataAssetOf<RefreshingMapGameModeDefinition, SingleTimedEventGameModeDefinition>
    {
    public:
        // The template of the event's panel.
        Engine::AssetRef VisualPrefab;
        int32_t RefreshIntervalsCount = 0;
        MapModeSetting MapSetting;

    protected:
        // The game keeps a pointer to the setting, which must therefore outlive it; the caller
        // owns the game.
        std::unique_ptr<IEventGame> GetSingleEventGame(const SingleTimedEventSetting& setting) const override;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::MapGameModeDefinition>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MapGameModeDefinition;
    // EventGraphicPrefab is inherited and named here directly, as no Base is given. The key
    // "MapModeSetting" differs from its member's name, m_MapModeSetting.
    return Record<T>("MapGameModeDefinition")
        .Field("EventGraphicPrefab", &T::EventGraphicPrefab)
        .Field("EventMapVisualPrefab", &T::EventMapVisualPrefab)
        .Field("MapModeSetting", &T::m_MapModeSetting)
        .Field("MapModeSettings", &T::MapModeSettings)
        .Field("HasChoosableDifficulty", &T::HasChoosableDifficulty)
        .Field("BattleEnvironmentSetup", &T::BattleEnvironmentSetup);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::RefreshingMapGameModeDefinition>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::RefreshingMapGameModeDefinition;
    return Record<T>("RefreshingMapGameModeDefinition")
        .Field("EventGraphicPrefab", &T::EventGraphicPrefab)
        .Field("VisualPrefab", &T::VisualPrefab)
        .Field("RefreshIntervalsCount", &T::RefreshIntervalsCount)
        .Field("MapSetting", &T::MapSetting);
}

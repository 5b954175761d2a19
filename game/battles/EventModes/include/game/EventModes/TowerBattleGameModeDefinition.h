#pragma once

#include "engine/reflect/Describe.h"
#include "game/EventModes/TowerBattleSettings.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"
#include "game/TimedEvents/GameModes/SingleTimedEventGameModeDefinition.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Designer asset: a tower event's settings; it makes the event's game.
    class TowerBattleGameModeDefinition final
        : public Engine::DataAssetOf<TowerBattleGameModeDefinition, SingleTimedEventGameModeDefinition>,
          public IBattleGameDefinition
    {
    public:
        // The template of the event's panel.
        Engine::AssetRef EventMapVisualPrefab;
        TowerBattleSettings ModeSetup;

        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
        {
            return &ModeSetup.EnvironmentTempalte;
        }
        // Every buff, then every constraint: a running tower uses one constraint of them.
        const ModificationList& BattleModifications() const override;

    protected:
        std::unique_ptr<IEventGame> GetSingleEventGame(const SingleTimedEventSetting& setting) const override;

    private:
        mutable ModificationList m_Modifications;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::TowerBattleGameModeDefinition>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::TowerBattleGameModeDefinition;
    return Record<T>("TowerBattleGameModeDefinition")
        .Field("EventGraphicPrefab", &T::EventGraphicPrefab)
        .Field("EventMapVisualPrefab", &T::EventMapVisualPrefab)
        .Field("ModeSetup", &T::ModeSetup);
}

#pragma once

#include "engine/reflect/Describe.h"
#include "game/EventModes/IntervalBattleSettings.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"
#include "game/TimedEvents/GameModes/SingleTimedEventGameModeDefinition.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Designer asset: an interval battle event's settings; it makes the event's game.
    class IntervalBattleGameModeDefinition final
        : public Engine::DataAssetOf<IntervalBattleGameModeDefinition, SingleTimedEventGameModeDefinition>,
          public IBattleGameDefinition
    {
    public:
        // The template of the event's panel.
        Engine::AssetRef EventVisualPrefab;
        IntervalBattleSettings ModeSetup;

        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
        {
            return &ModeSetup.EnvironmentTempalte;
        }
        // Every buff, then every constraint: the running mode uses one constraint of them.
        const ModificationList& BattleModifications() const override;

    protected:
        std::unique_ptr<IEventGame> GetSingleEventGame(const SingleTimedEventSetting& setting) const override;

    private:
        mutable ModificationList m_Modifications;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleGameModeDefinition>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleGameModeDefinition;
    return Record<T>("IntervalBattleGameModeDefinition")
        .Field("EventGraphicPrefab", &T::EventGraphicPrefab)
        .Field("EventVisualPrefab", &T::EventVisualPrefab)
        .Field("ModeSetup", &T::ModeSetup);
}

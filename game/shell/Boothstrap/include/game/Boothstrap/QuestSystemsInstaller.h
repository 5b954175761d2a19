#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Quests/ZelvanGoalSystem.h"

#include <memory>

namespace Scripts::Runtime::Boothstrap
{
    // The quests of the day, the week and the month, and the battle pass's quests of the day,
    // the week and the season, each over its goal settings; and the single goal chain of the
    // scene, when one is named.
    class QuestSystemsInstaller : public Engine::Behaviour<QuestSystemsInstaller>,
                                  public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        // Designer fields: ZelvanGoalSettings assets.
        Engine::AssetRef m_DailyGoals;
        Engine::AssetRef m_WeeklyGoals;
        Engine::AssetRef m_MonthlyGoals;
        Engine::AssetRef m_DailyBattlePassGoals;
        Engine::AssetRef m_WeeklyBattlePassGoals;
        Engine::AssetRef m_SeasonBattlePassGoals;
        Engine::ObjectRef<Quests::ZelvanGoalSystem> m_GoalChain;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::QuestSystemsInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::QuestSystemsInstaller;
    return Record<T>("QuestSystemsInstaller")
        .Field("m_DailyGoals", &T::m_DailyGoals)
        .Field("m_WeeklyGoals", &T::m_WeeklyGoals)
        .Field("m_MonthlyGoals", &T::m_MonthlyGoals)
        .Field("m_DailyBattlePassGoals", &T::m_DailyBattlePassGoals)
        .Field("m_WeeklyBattlePassGoals", &T::m_WeeklyBattlePassGoals)
        .Field("m_SeasonBattlePassGoals", &T::m_SeasonBattlePassGoals)
        .Field("m_GoalChain", &T::m_GoalChain);
}

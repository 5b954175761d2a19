#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Quests/GoalViews.h"
#include "game/Quests/ZelvanQuestSystem.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Quests
{
    // One row per quest of a set, each with the rewards its chest previews at the current arena.
    class GoalsPanel : public Engine::Component, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GoalsPanel, Boothstrap::IInitializableContext);

        // The row template.
        Engine::ObjectRef<DailyGoalPrefab> GoalPrefab;
        // (panel, goal).
        Engine::Event<const void*, QuestValue&> OnGoalClaim;
        std::vector<Engine::ObjectRef<DailyGoalPrefab>> Goals;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        virtual void OnStart();
        virtual void Refresh();
        // A row's claim click.
        virtual void ClaimGoal(const void* sender, QuestValue& goal);

    protected:
        virtual void CreateGoals();
        void CreateGoal(const std::shared_ptr<QuestValue>& goal, Engine::SceneObject* parent);
        virtual size_t GoalCount() const = 0;
        virtual std::shared_ptr<QuestValue> GetGoal(size_t index) const = 0;
        PreviewList PreviewsOf(const ZelvanGoal& goal) const;

        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
    };

    // The quests of one set: finished rows first, claimed rows last, and the countdown to the next
    // period while every quest is claimed.
    class QuestSystemPanel : public Engine::Behaviour<QuestSystemPanel, GoalsPanel>
    {
    public:
        ENGINE_DECLARE_BASES(QuestSystemPanel, GoalsPanel);

        Engine::ObjectRef<Engine::UI::Text> RemainingTime;
        Engine::ObjectRef<Engine::SceneObject> Timer;
        // Optional: the row of the first quest, placed in the scene.
        Engine::ObjectRef<DailyGoalPrefab> MainGoal;
        // The parent of the other rows.
        Engine::ObjectRef<Engine::SceneObject> Panel;

        using GoalsPanel::Initialize;
        void Initialize(Boothstrap::IZelvanGameContext& context, IZelvanQuestSystem& questSystem);
        // A set still empty leaves the panel unstarted until the next start.
        void OnStart() override;
        void Refresh() override;
        // Every frame, from the host.
        void OnUpdate();
        bool Started() const { return m_Started; }

    protected:
        void Start() override;
        void OnDestroy() override;
        void CreateGoals() override;
        size_t GoalCount() const override;
        std::shared_ptr<QuestValue> GetGoal(size_t index) const override;

    public:
        void ClaimGoal(const void* sender, QuestValue& goal) override;

    private:
        IZelvanQuestSystem* m_QuestSystem = nullptr;
        bool m_Started = false;
    };
} // namespace Scripts::Runtime::Quests

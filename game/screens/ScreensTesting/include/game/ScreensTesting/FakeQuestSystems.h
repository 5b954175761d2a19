/*
 * Keeps goals, flags and events in plain members, so a test can put quest code into a chosen state
 * without a running quest service. The test fills a set's Goals, the code under test reads them
 * through ActiveGoals and claims through ClaimGoal. Nothing here raises the events; a test that
 * needs a notification raises it through the accessor's reference. The template owns three sets,
 * and each of the two final classes gives the third its public name.
 */
#pragma once

#include "framework/Goals/GoalCondition.h"
#include "game/Quests/ZelvanQuestSystemService.h"

namespace Scripts::Testing
{
    // A goal counter the test sets by hand.
    class CounterCondition : public Engine::DataAssetOf<CounterCondition, Korvel::Framework::Goals::GoalCondition>
    {
    public:
        int32_t GetGoalConditionValue() override { return Counter; }
        int32_t Counter = 0;
    };

    // A quest set the test fills and claims from directly: a claim of a finished, unclaimed
    // quest is taken.
    class FakeQuestSet final : public Scripts::Runtime::Quests::IZelvanQuestSystem
    {
    public:
        using QuestValue = Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal>;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}
        void OnUpdate() override {}
        bool Active() const override { return IsActive; }
        // Hands out the list itself, so goals the test edits later are seen through a reference
        // taken earlier.
        const GoalList& ActiveGoals() const override { return Goals; }
        Engine::TimeSpan TimeToRefresh() const override { return Refresh; }
        GoalEvent& OnGoalClaimed() override { return m_Claimed; }
        GoalEvent& OnGoalFinished() override { return m_Finished; }
        Engine::Event<const void*>& OnGoalsReset() override { return m_Reset; }
        // A finished goal gives true on the first call and false on the second, because the first
        // sets IsClaimed. OnGoalClaimed is not raised.
        bool ClaimGoal(QuestValue& goal) override
        {
            if (!goal.Value.IsFinished || goal.Value.IsClaimed)
                return false;
            // Marks the object passed in without looking it up in Goals, so claiming a copy leaves
            // the listed goal unclaimed.
            goal.Value.IsClaimed = true;
            return true;
        }

        GoalList Goals;
        bool IsActive = true;
        Engine::TimeSpan Refresh;

    private:
        GoalEvent m_Claimed, m_Finished;
        Engine::Event<const void*> m_Reset;
    };

    // Three fake sets behind a quest service: daily, weekly and the service's own third set;
    // active unless the test says not.
    template <typename Service> class FakeThreeQuestSets : public Service
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}
        void OnUpdate() override {}
        // Separate from the IsActive flag of each set: switching the service off leaves the sets
        // reporting active.
        bool IsActive() const override { return Active; }
        Scripts::Runtime::Quests::IZelvanQuestSystem& DailyQuests() const override { return Daily; }
        Scripts::Runtime::Quests::IZelvanQuestSystem& WeeklyQuests() const override { return Weekly; }
        Scripts::Runtime::Quests::QuestEvent& OnGoalFinished() override { return m_Finished; }
        Scripts::Runtime::Quests::QuestEvent& OnGoalClaimed() override { return m_Claimed; }

        bool Active = true;
        // Mutable because the const accessors above return non-const references to these members.
        mutable FakeQuestSet Daily, Weekly;

    protected:
        mutable FakeQuestSet m_Third;

    private:
        Scripts::Runtime::Quests::QuestEvent m_Finished, m_Claimed;
    };

    // The daily, weekly and monthly quests.
    class FakeQuestSystems final : public FakeThreeQuestSets<Scripts::Runtime::Quests::IZelvanQuestSystemService>
    {
    public:
        ENGINE_DECLARE_BASES(FakeQuestSystems, IZelvanQuestSystemService);

        Scripts::Runtime::Quests::IZelvanQuestSystem& MonthlyQuest() const override { return Monthly; }

        // Binds to the base's set, which is already built when this member is initialised, so no
        // fourth set exists.
        FakeQuestSet& Monthly = m_Third;
    };

    // The battle pass's daily, weekly and season quests.
    class FakeBattlePassSystems final
        : public FakeThreeQuestSets<Scripts::Runtime::Quests::IBattlePassQuestSystemService>
    {
    public:
        ENGINE_DECLARE_BASES(FakeBattlePassSystems, IBattlePassQuestSystemService);

        Scripts::Runtime::Quests::IZelvanQuestSystem& SeasonQuests() const override { return Season; }

        FakeQuestSet& Season = m_Third;
    };
} // namespace Scripts::Testing

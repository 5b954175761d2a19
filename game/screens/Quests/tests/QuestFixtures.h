/*
 * Builds quests and quest sets in code for the panel and service tests, so that they need no
 * authored assets. MakeQuest makes a single goal around a condition the caller supplies, and
 * MakeQuestSet gathers such goals under a persistence key.
 */
#pragma once

#include "game/Quests/ZelvanGoal.h"
#include "game/Quests/ZelvanGoalSettings.h"
#include "game/ScreensTesting/FakeQuestSystems.h"

#include <memory>
#include <string>

namespace QuestTests
{
    using Scripts::Runtime::Quests::ZelvanGoal;
    using Scripts::Runtime::Quests::ZelvanGoalSettings;

    using Scripts::Testing::CounterCondition;

    // The condition is shared, not copied: quests given the same one advance together and differ
    // only in target. With a counter at 3, a target of 2 is met and one of 5 is not.
    inline std::shared_ptr<ZelvanGoal> MakeQuest(int32_t id, int32_t target,
                                                 std::shared_ptr<Korvel::Framework::Goals::GoalCondition> condition,
                                                 bool adventureOnly = false)
    {
        auto goal = Engine::DataAsset::Create<ZelvanGoal>();
        goal->SetId(id);
        goal->SetName("quest_" + std::to_string(id));
        goal->SetTexts(ZelvanGoal::TextReference::Create("Quest " + std::to_string(id)),
                       ZelvanGoal::TextReference::Create("Reach {0}"));
        goal->ValueToAchieve = target;
        goal->Condition = std::move(condition);
        goal->IsAdventureOnly = adventureOnly;
        return goal;
    }

    // Sets living in one store need different keys, since the key names their saved entry. The
    // one-day reset interval is what tests must outlast to see a reset.
    inline std::shared_ptr<ZelvanGoalSettings> MakeQuestSet(std::string key,
                                                            std::vector<std::shared_ptr<ZelvanGoal>> goals)
    {
        auto settings = Engine::DataAsset::Create<ZelvanGoalSettings>();
        settings->PersistenceKey = std::move(key);
        settings->GoalUpdateInterval = Engine::TimeSpan::FromSeconds(1);
        settings->GoalResetInterval = Engine::TimeSpan::FromDays(1);
        for (auto& goal : goals)
            settings->Goals.emplace_back(std::move(goal));
        return settings;
    }
} // namespace QuestTests

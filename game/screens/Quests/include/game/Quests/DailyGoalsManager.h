#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/MathCs.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Goals/GoalRecords.h"
#include "game/Quests/GoalsComponent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Quests
{
    // A fixed set of daily goals, all active at once, updated once a second and cleared every day
    // at the reset time of day. A subclass names the save key.
    template <typename T> class DailyGoalsManager : public GoalsComponent<T, Korvel::Framework::Goals::DailyGoalsData>
    {
        using Base = GoalsComponent<T, Korvel::Framework::Goals::DailyGoalsData>;

    public:
        using typename Base::Goal;
        using typename Base::Record;
        static constexpr const char* TimerId = "DailyRewardTimer";

        // Only its time of day counts.
        Korvel::Framework::Core::Serialization::SerializableDateTime ResetTime;
        std::vector<Engine::AssetLink<T>> DailyGoals;

        void OnStart() override
        {
            this->Load();
            this->CreateTimer(TimerId, TimeToReset());
            this->myTimer->Start();
            this->ReportFinishedGoals();
        }

        // At most once a second of frame time.
        void OnUpdate() override
        {
            const float now = this->m_TimeService->Time();
            if (now < static_cast<float>(m_NextUpdate))
                return;
            m_NextUpdate = Engine::MathCs::FloorToInt(now) + 1;
            for (const auto& goal : this->m_ActiveGoals)
                goal->Update();
        }

        // Not saved here.
        virtual bool ClaimGoal(Goal& goal)
        {
            if (!goal.Value.IsFinished || goal.Value.IsClaimed)
                return false;
            goal.Value.IsClaimed = true;
            this->OnGoalClaimed.Invoke(this, goal);
            return true;
        }

        // The reset time of day still to come: a full day at the reset moment itself.
        Engine::TimeSpan TimeToReset() const
        {
            const Engine::TimeSpan reset = ResetTime.DateTime().TimeOfDay();
            const Engine::TimeSpan now = this->m_TimeService->Now().TimeOfDay();
            return reset > now ? reset - now : Engine::TimeSpan::FromDays(1) + (reset - now);
        }

        void OnLoadSuccessful(Record loadedData) override
        {
            this->m_ActiveGoals.clear();
            for (const auto& link : DailyGoals)
            {
                if (!link)
                    continue;
                auto value = Korvel::Framework::Goals::GoalDynamicValue::Fresh(link->Id());
                if (loadedData != nullptr)
                    for (const auto& data : loadedData->Data)
                        if (data.Id == link->Id())
                        {
                            value = data.ToDynamicValue();
                            break;
                        }
                this->m_ActiveGoals.push_back(std::make_shared<Goal>(link.Shared(), value));
            }
        }
        void OnLoadUnSuccessful() override { OnLoadSuccessful(nullptr); }
        Record OnSave() override
        {
            auto record = std::make_shared<Korvel::Framework::Goals::DailyGoalsData>();
            for (const auto& goal : this->m_ActiveGoals)
                record->Data.push_back(Korvel::Framework::Goals::GoalData::From(goal->Value));
            return record;
        }

    protected:
        void OnTimerExpired(Timers::ITimer&, Engine::TimeSpan) override
        {
            ResetGoals();
            this->myTimer->Restart(TimeToReset());
        }

    private:
        // Not saved here.
        void ResetGoals()
        {
            for (const auto& goal : this->m_ActiveGoals)
                goal->Reset();
            for (const auto& goal : this->m_ActiveGoals)
                this->OnGoalReset.Invoke(this, *goal);
        }

        int32_t m_NextUpdate = 1;
    };
} // namespace Scripts::Runtime::Quests

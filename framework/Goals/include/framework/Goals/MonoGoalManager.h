#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/Goals/GoalManagerBase.h"
#include "framework/Goals/GoalRecords.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Persistence/IPersistentObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Goals
{
    // A chain that shows one goal at a time: a claimed goal pays and the chain moves to the next
    // unfinished goal of its list, then on to recurring goals drawn at random. One live instance
    // per goal class, kept across scene loads and reached through the static operations.
    template <typename T>
    class MonoGoalManager : public GoalManagerBase,
                            public virtual Persistence::IPersistentDataObject<std::shared_ptr<GoalSystem>>
    {
    public:
        using Record = std::shared_ptr<GoalSystem>;
        using GoalEvent = typename GoalValue<T>::Handler;

        // The live instance, or null.
        static MonoGoalManager* Instance() { return s_Instance; }

        bool Active = true;
        // In chain order.
        std::vector<Engine::AssetLink<T>> Goals;
        // One progress entry per goal id, in chain order.
        std::vector<GoalDynamicValue> ActiveGoals;
        // -1 once the chain has ended.
        int32_t ActiveGoal = 0;
        // A finished goal was claimed and the chain moved on; the sender is the manager.
        GoalEvent OnGoalCompelted;

        bool Loaded() const { return m_Loaded; }

        void Init()
        {
            ActiveGoals.clear();
            for (const auto& goal : Goals)
                if (goal)
                    ActiveGoals.push_back(GoalDynamicValue::Fresh(goal->Id()));
            Active = Active && !ActiveGoals.empty();
            Load();
            m_Loaded = true;
        }

        // Every goal back to fresh and the chain back at its first goal; saved at the next save.
        void Reset()
        {
            for (GoalDynamicValue& entry : ActiveGoals)
                if (const T* goal = GoalOf(entry.Id))
                    goal->Reset(entry);
            if (!ActiveGoals.empty())
                ActiveGoal = ActiveGoals.front().Id;
        }

        void UpdateGoals()
        {
            if (!Active)
                return;
            if (auto active = GetActive())
            {
                active->Update();
                Store(active->Value);
            }
        }

        // The active goal with a copy of its progress; none when the chain has ended or the goal
        // has no entry.
        std::shared_ptr<GoalValue<T>> GetActive() const
        {
            if (ActiveGoals.empty())
                return nullptr;
            const GoalDynamicValue* entry = EntryOf(ActiveGoal);
            std::shared_ptr<T> goal = SharedGoalOf(ActiveGoal);
            if (entry == nullptr || goal == nullptr)
                return nullptr;
            return std::make_shared<GoalValue<T>>(goal, *entry);
        }

        // The player claims the active goal.
        void ProcessNextGoal(GoalValue<T>& active)
        {
            if (!active.Value.IsFinished)
                return;
            ProcessGoalRewards(active);
            Store(active.Value);
            auto current = std::find_if(ActiveGoals.begin(), ActiveGoals.end(),
                                        [&active](const GoalDynamicValue& entry) { return entry.Id == active.Id(); });
            auto next = current == ActiveGoals.end() ? ActiveGoals.begin() : std::next(current);
            if (next != ActiveGoals.end() && !next->IsFinished)
                ActiveGoal = next->Id;
            else
                MoveToRecurring(active);
            OnGoalCompelted.Invoke(this, active);
            Save();
        }

        static bool IsActive() { return s_Instance != nullptr && s_Instance->Active; }
        static void SetActive(bool active)
        {
            if (s_Instance != nullptr)
                s_Instance->Active = active;
        }
        // Runs Init first when the start has not yet.
        static std::shared_ptr<GoalValue<T>> GetActiveGoal()
        {
            if (s_Instance == nullptr)
                return nullptr;
            if (!s_Instance->m_Loaded)
                s_Instance->Init();
            s_Instance->UpdateGoals();
            return s_Instance->GetActive();
        }
        static std::string GetGoalCaption(const T& goal)
        {
            if (s_Instance != nullptr && s_Instance->GoalOf(goal.Id()) != nullptr)
                return s_Instance->GetCaption(goal);
            return goal.GoalName();
        }

        // Saved records keep their values; goals of the list without one get a fresh entry at
        // their place in the chain, so a goal added after a save is reached in turn.
        void OnLoadSuccessful(Record loadedData) override
        {
            ActiveGoal = loadedData != nullptr ? loadedData->ActiveGoalId : 0;
            std::vector<GoalDynamicValue> entries;
            for (const auto& goal : Goals)
            {
                if (!goal)
                    continue;
                const GoalData* saved = nullptr;
                if (loadedData != nullptr)
                    for (const GoalData& data : loadedData->Data)
                        if (data.Id == goal->Id())
                        {
                            saved = &data;
                            break;
                        }
                entries.push_back(saved != nullptr ? saved->ToDynamicValue() : GoalDynamicValue::Fresh(goal->Id()));
            }
            ActiveGoals = std::move(entries);
        }
        void OnLoadUnSuccessful() override
        {
            if (!Active)
                return;
            ActiveGoals.clear();
            for (const auto& goal : Goals)
                if (goal)
                    ActiveGoals.push_back(GoalDynamicValue::Fresh(goal->Id()));
            if (!ActiveGoals.empty())
                ActiveGoal = ActiveGoals.front().Id;
        }
        Record OnSave() override
        {
            auto record = std::make_shared<GoalSystem>();
            record->ActiveGoalId = ActiveGoal;
            for (const GoalDynamicValue& entry : ActiveGoals)
                record->Data.push_back(GoalData::From(entry));
            return record;
        }

    protected:
        MonoGoalManager() = default;
        MonoGoalManager(const MonoGoalManager&) = default;

        // Pays for a claimed goal.
        virtual void ProcessGoalRewards(GoalValue<T>& goal) = 0;
        virtual std::string GetCaption(const T& goal) { return goal.GoalName(); }

        // A later manager of the same goal class takes over from the earlier one.
        void Awake() override
        {
            if (s_Instance != nullptr && s_Instance != this)
                Engine::Destroy(s_Instance->Owner());
            s_Instance = this;
            Engine::KeepAcrossSceneLoads(Owner());
        }
        void Start() override
        {
            if (!m_Loaded)
                Init();
        }
        void OnDestroy() override
        {
            if (s_Instance == this)
                s_Instance = nullptr;
        }
        void OnApplicationPause(bool paused) override
        {
            if (paused)
                Save();
        }
        void OnApplicationQuit() override { Save(); }

    private:
        const GoalDynamicValue* EntryOf(int32_t id) const
        {
            auto found = std::find_if(ActiveGoals.begin(), ActiveGoals.end(),
                                      [id](const GoalDynamicValue& entry) { return entry.Id == id; });
            return found != ActiveGoals.end() ? &*found : nullptr;
        }
        std::shared_ptr<T> SharedGoalOf(int32_t id) const
        {
            for (const auto& goal : Goals)
                if (goal && goal->Id() == id)
                    return goal.Shared();
            return nullptr;
        }
        const T* GoalOf(int32_t id) const { return SharedGoalOf(id).get(); }

        void Store(const GoalDynamicValue& value)
        {
            for (GoalDynamicValue& entry : ActiveGoals)
                if (entry.Id == value.Id)
                    entry = value;
        }

        // Past the end of the list: a recurring goal other than the claimed one, drawn at random.
        void MoveToRecurring(GoalValue<T>& active)
        {
            std::vector<std::shared_ptr<T>> recurring;
            for (const auto& goal : Goals)
                if (goal && goal->IsRecuring && goal->Id() != active.Id())
                    recurring.push_back(goal.Shared());
            if (!recurring.empty())
            {
                const auto& drawn =
                    recurring[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(recurring.size())))];
                if (drawn->Id() == -1)
                    return;
                ResetEntry(active);
                ActiveGoal = drawn->Id();
            }
            else if (active.Goal->IsRecuring)
                ResetEntry(active);
            else
                ActiveGoal = -1;
        }

        void ResetEntry(GoalValue<T>& active)
        {
            active.Reset();
            Store(active.Value);
        }

        static inline MonoGoalManager* s_Instance = nullptr;
        bool m_Loaded = false;
    };
} // namespace Korvel::Framework::Goals

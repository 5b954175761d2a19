/*
 * Builds two opposite conditions on the boolean that the game-state store keeps under a reward's
 * key. Both get the store in SetContexts and read it through RewardGiven at every call, so the
 * answer follows the store. They are opposites only once the contexts are set: before that both
 * answer false.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "game/Data/IGameStateDataService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Commands::Conditions
{
    // Whether the game-state store marks a one-time reward as given (true under its key).
    inline bool RewardGiven(const Data::IGameStateDataService& store, const std::string& key)
    {
        bool value = false;
        // A failed lookup counts as not given, the same as a stored false.
        return store.TryGetValue(key, value) && value;
    }

    // The reward has not been given yet: offers it.
    class RewardNotClaimed final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit RewardNotClaimed(std::string mRewardId) : m_RewardId(std::move(mRewardId)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_GameData = &RequiredService<Data::IGameStateDataService>(locator, TypeName());
        }
        bool IsTrue() override
        {
            // The unset check must come first, since it keeps RewardGiven from dereferencing a
            // null store. It is a condition of its own and not part of the negated half, so asking
            // too early does not offer a reward that may already have been given.
            return !ContextUnset(m_GameData, TypeName()) && !RewardGiven(*m_GameData, m_RewardId);
        }
        std::string_view TypeName() const override { return "RewardNotClaimed"; }

    private:
        std::string m_RewardId;
        const Data::IGameStateDataService* m_GameData = nullptr;
    };

    // The reward has been given.
    class HasRewardCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HasRewardCondition(std::string mRewardId) : m_RewardId(std::move(mRewardId)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_GameData = &RequiredService<Data::IGameStateDataService>(locator, TypeName());
        }
        bool IsTrue() override { return !ContextUnset(m_GameData, TypeName()) && RewardGiven(*m_GameData, m_RewardId); }
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override
        {
            // IsTrue is asked anew, so the entry shows the state at this moment.
            status.push_back({"Has Reward " + m_RewardId, IsTrue(), std::nullopt});
        }
        std::string_view TypeName() const override { return "HasRewardCondition"; }

    private:
        std::string m_RewardId;
        const Data::IGameStateDataService* m_GameData = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions

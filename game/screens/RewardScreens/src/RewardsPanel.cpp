/*
 * Shows a list of currency changes as rows and forwards multiplying and claiming to them. Fill
 * stores the list and turns it into row ids, and each id is later used as an index back into that
 * stored list. The ids therefore fit only the list from the same Fill.
 */
#include "game/RewardScreens/RewardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Screens::Rewards
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    namespace
    {
        bool SameChange(const CurrencyChange& left, const CurrencyChange& right)
        {
            return left.Value == right.Value && GameCurrency::Equals(left.Currency.Get(), right.Currency.Get());
        }
    } // namespace

    void RewardsPanel::Fill(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
    {
        // Stored before Create, because UpdatePrefab reads a row's change from this member.
        Rewards = rewards;
        // A row's id is the position of the first equal change, so equal changes share a row.
        std::vector<int32_t> ids;
        const auto& list = Rewards.Rewards;
        for (size_t at = 0; at < list.size(); ++at)
        {
            size_t first = 0;
            // Needs no bound check, since the search reaches the entry itself at the latest. For
            // changes A5, B3, A5 the ids come out as 0, 1, 0.
            while (!SameChange(list[first], list[at]))
                ++first;
            ids.push_back(static_cast<int32_t>(first));
        }
        Create(ids);
    }

    void RewardsPanel::SetupPrefab(RewardScript* row)
    {
        // The template waits inactive; its copies show.
        row->Owner()->SetActive(true);
        UpdatePrefab(row);
    }

    void RewardsPanel::UpdatePrefab(RewardScript* row)
    {
        // A negative id turns into a huge unsigned value, so the one comparison below rejects it
        // as well as an id past the end.
        const auto at = static_cast<size_t>(row->Id());
        if (at < Rewards.Rewards.size())
            row->SetReward(Rewards.Rewards[at]);
    }

    void RewardsPanel::Multiply(int times)
    {
        for (RewardScript* row : *m_Instances)
            row->Multiply(times);
    }

    void RewardsPanel::ClaimRewards(bool hide)
    {
        // Every row gets the panel's own transform as its target, and the caller decides on
        // hiding.
        for (RewardScript* row : *m_Instances)
            row->ClaimReward(Owner()->GetTransform(), hide);
    }

    void RewardsPanel::ClaimRewards(const DestinationGetter& destination)
    {
        for (RewardScript* row : *m_Instances)
        {
            // The target is chosen per currency; with an empty getter the row receives null. This
            // overload always asks the row to hide.
            Engine::Transform* target = destination ? destination(row->Reward().Currency.Get()) : nullptr;
            row->ClaimReward(target, true);
        }
    }
} // namespace Scripts::Runtime::Screens::Rewards

#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCardReference.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Rewards
{
    // A chest that grants exactly one unit card: it has no rank table of its own (the roll grants
    // the card instead).
    class UnlockCard_ZelvanRewardChest : public Engine::DataAssetOf<UnlockCard_ZelvanRewardChest, ZelvanRewardChest>
    {
    public:
        Scripts::Cards::GameCardReference<> Card;

        // A new, empty table owned by this chest.
        RankRewardsDefinitions& GetRankRewardsDefinitions() override
        {
            m_EmptyTable = RankRewardsDefinitions();
            m_EmptyTable.SetRewardChest(this);
            return m_EmptyTable;
        }

    protected:
        // The card is let go with the chest.
        void OnDisable() override
        {
            if (Card.IsSet())
                Card.ReleaseAsset();
        }

    private:
        RankRewardsDefinitions m_EmptyTable;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UnlockCard_ZelvanRewardChest>()
{
    using T = Scripts::Runtime::Rewards::UnlockCard_ZelvanRewardChest;
    return Record<T>("UnlockCard_ZelvanRewardChest")
        .Base<Scripts::Runtime::Rewards::ZelvanRewardChest>()
        .Field("Card", &T::Card);
}

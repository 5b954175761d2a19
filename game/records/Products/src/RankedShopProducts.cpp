/*
 * Finds the table entry for the player's current arena and turns its contents into reward amounts.
 * A call enters through a product, reads the arena with RankOf, and goes either to the header's
 * exact lookup or to the floor lookup behind Floor; the card calls then convert the chosen entry.
 * Cards are resolved during that conversion and not at Initialize, so DeInitialize has to release
 * them over the whole table. The free functions at the top level do the same conversion for any
 * bundle handed to them.
 */
#include "game/Products/RankedShopProducts.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/Utils/Extensions.h"

namespace Scripts::Runtime::Shop::Products
{
    namespace
    {
        // The highest arena reached, read at the moment of asking.
        int32_t RankOf(const Arena::IBattleProgressService* progress)
        {
            // A missing service counts as arena 0, which in a table of 1, 3 and 5 selects entry 1
            // under both lookup rules.
            return progress != nullptr ? progress->MaxArenaReached() : 0;
        }

        // Takes the highest rank not above the arena, or the first entry when the arena lies below
        // them all: with 1, 3 and 5, arena 4 gives entry 3 and arena 0 gives entry 1. The result
        // refers into the vector passed in, and an empty vector throws with the caller's name.
        const RankCardGameCurrencyRewards& Floor(const std::vector<RankCardGameCurrencyRewards>& rewards,
                                                 const Arena::IBattleProgressService* progress,
                                                 const std::string& caller)
        {
            return Utils::Extensions::GetForRank(rewards, RankOf(progress), caller);
        }

        RewardAmountPtr FirstCard(const RankCardGameCurrencyRewards& entry)
        {
            // Checked first because front() on an empty vector is undefined. The message names the
            // entry's rank, which can be lower than the player's arena.
            if (entry.CardRewards.empty())
                throw std::invalid_argument("The rank " + std::to_string(entry.Rank) + " entry has no card reward.");
            // Only the first card is tried. If it does not resolve the result is null, even when a
            // later card would, whereas CardAmounts skips the null and goes on.
            return entry.CardRewards.front().ToRewardAmount();
        }

        // Takes the table as non-const because releasing changes the card references inside the
        // entries.
        void ReleaseAll(std::vector<RankCardGameCurrencyRewards>& rewards)
        {
            for (RankCardGameCurrencyRewards& entry : rewards)
                entry.ReleaseAssets();
        }
    } // namespace

    RewardAmountPtr UnitCardReward::ToRewardAmount() const
    {
        // Null is a normal answer here, so callers have to test the pointer before using it.
        return Rewards::CardRewardAmount::CreateCardRewardAmount(CardReference.Asset(), Amount);
    }

    void RankCardGameCurrencyRewards::ReleaseAssets()
    {
        // References that were never set are passed over, so an entry with an unfilled card slot
        // can be released too.
        for (UnitCardReward& reward : CardRewards)
            if (reward.CardReference.IsSet())
                reward.CardReference.ReleaseAsset();
    }

    std::vector<RewardAmountPtr> RankCardGameCurrencyRewards::CardAmounts() const
    {
        std::vector<RewardAmountPtr> amounts;
        // The amount is created and tested in one step, so a null never enters the list. Positions
        // may therefore shift: if the first of three cards fails to resolve, the second card's
        // amount sits at index 0.
        for (const UnitCardReward& reward : CardRewards)
            if (RewardAmountPtr amount = reward.ToRewardAmount())
                amounts.push_back(std::move(amount));
        return amounts;
    }

    std::vector<RewardAmountPtr> CurrencyAmounts(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards,
                                                 bool positiveOnly)
    {
        std::vector<RewardAmountPtr> list;
        for (const auto& change : rewards.Rewards)
        {
            // Drops zero as well as negative values: from 100, 0 and -5 only the 100 remains. With
            // positiveOnly false all three are listed.
            if (positiveOnly && change.Value <= 0)
                continue;
            // Each line gets a new object, so changing a returned amount does not touch the
            // authored bundle.
            auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            amount->Currency = change.Currency;
            amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
            amount->SetAmount(change.Value);
            list.push_back(std::move(amount));
        }
        return list;
    }

    std::vector<RewardAmountPtr> PositiveCurrenciesAndCards(
        const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
    {
        std::vector<RewardAmountPtr> list = CurrencyAmounts(rewards, true);
        // The cast looks at the entry's real type, so the caller must pass the reference that
        // Rewards returned. A copy made as plain GameCurrencyRewards would lose its cards, and a
        // bundle of any other kind yields currencies alone.
        if (const auto* ranked = dynamic_cast<const RankCardGameCurrencyRewards*>(&rewards))
            for (auto& card : ranked->CardAmounts())
                list.push_back(std::move(card));
        return list;
    }

    void CardsAndCurrencyRankedShopProduct::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Kept without a check, since RankOf copes with a null pointer.
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        m_UnitCardPlayerDatabase = context.ServiceLocator().Get<Cards::Units::IUnitCardsPlayerDatabase>();
    }

    void CardsAndCurrencyRankedShopProduct::DeInitialize()
    {
        // Covers every entry and not just the current one, because a player who rose from arena 1
        // to 3 may have had cards of both resolved.
        ReleaseAll(RankRewards);
        m_Progress = nullptr;
        m_UnitCardPlayerDatabase = nullptr;
    }

    const Korvel::Framework::Currencies::GameCurrencyRewards& CardsAndCurrencyRankedShopProduct::Rewards() const
    {
        return GetRankRewards(RankRewards, RankOf(m_Progress), Name());
    }

    RewardAmountPtr CardsAndCurrencyRankedShopProduct::RewardUnitCard() const
    {
        return FirstCard(Floor(RankRewards, m_Progress, Name()));
    }

    std::vector<RewardAmountPtr> CardsAndCurrencyRankedShopProduct::RewardUnitCards() const
    {
        return Floor(RankRewards, m_Progress, Name()).CardAmounts();
    }

    void ChestAndCardAndCurrencyRankedShopProduct::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        m_UnitCardPlayerDatabase = context.ServiceLocator().Get<Cards::Units::IUnitCardsPlayerDatabase>();
    }

    void ChestAndCardAndCurrencyRankedShopProduct::DeInitialize()
    {
        ReleaseAll(RankRewards);
        m_Progress = nullptr;
        m_UnitCardPlayerDatabase = nullptr;
    }

    const Korvel::Framework::Currencies::GameCurrencyRewards& ChestAndCardAndCurrencyRankedShopProduct::Rewards() const
    {
        // Uses the floor rule for currencies too, so they come from the same entry as the cards.
        return Floor(RankRewards, m_Progress, Name());
    }

    RewardAmountPtr ChestAndCardAndCurrencyRankedShopProduct::RewardUnitCard() const
    {
        return FirstCard(Floor(RankRewards, m_Progress, Name()));
    }

    std::vector<RewardAmountPtr> ChestAndCardAndCurrencyRankedShopProduct::RewardUnitCards() const
    {
        return Floor(RankRewards, m_Progress, Name()).CardAmounts();
    }

    void CurrencyRankedShopProduct::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
    }

    const Korvel::Framework::Currencies::GameCurrencyRewards& CurrencyRankedShopProduct::Rewards() const
    {
        return GetRankRewards(RankRewards, RankOf(m_Progress), Name());
    }

    void ChestAndCurrencyRankedShopProduct::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
    }

    const RankGameCurrencyRewards& ChestAndCurrencyRankedShopProduct::GetRankRewards(int32_t rank) const
    {
        // The Products:: prefix is needed: inside the class the plain name finds this member first
        // and hides the three-argument template.
        return Products::GetRankRewards(RankRewards, rank, Name());
    }

    const Korvel::Framework::Currencies::GameCurrencyRewards& ChestAndCurrencyRankedShopProduct::Rewards() const
    {
        // A product authored without a table still sells its base bundle rather than failing the purchase.
        if (RankRewards.empty())
            return _GameRewards;
        // Calls the one-argument member, which cannot throw for an empty table here because that
        // case has just returned.
        return GetRankRewards(RankOf(m_Progress));
    }

    void RegisterRankedProductTypes()
    {
        // Each string repeats the record name that the header's Describe gives the type, so a
        // rename has to touch both places.
        Engine::DataAssetTypes::Register<ChestAndCurrencyRankedShopProduct>("ChestAndCurrencyRankedShopProduct");
        Engine::DataAssetTypes::Register<CardsAndCurrencyRankedShopProduct>("CardsAndCurrencyRankedShopProduct");
        Engine::DataAssetTypes::Register<ChestAndCardAndCurrencyRankedShopProduct>(
            "ChestAndCardAndCurrencyRankedShopProduct");
        Engine::DataAssetTypes::Register<CurrencyRankedShopProduct>("CurrencyRankedShopProduct");
    }
} // namespace Scripts::Runtime::Shop::Products

/*
 * Checks how reward set-ups are gathered in a collection, merged where their kinds allow it, and
 * handed to a target. A set-up goes in through AddRewards, which either joins it to one already
 * held or keeps it as a new entry; FillRewardsTarget then passes the entries on in order. The fake
 * targets implement different reward interfaces and write what they receive as text, so one
 * comparison covers content, order and the kinds a target does not take. The tests also check that
 * the set-ups handed in stay unchanged, since the same ones are used for more than one collection.
 */
#include "RewardsFakes.h"

#include "game/Combat/Players/Hero.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/CardRewardSetup.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardsSetupCollection.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace RewardsTests;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Currencies::GameCurrencyRewards;
using Scripts::Runtime::Rewards::CardRewardAmount;
using Scripts::Runtime::Rewards::CardRewardSetup;
using Scripts::Runtime::Rewards::ChestRewardsSetup;
using Scripts::Runtime::Rewards::CurrencyRewardSetup;
using Scripts::Runtime::Rewards::RewardsSetupCollection;

namespace
{
    // Takes currencies and chests, and writes down what it was given, in order.
    class RecordingTarget final : public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
                                  public Scripts::Runtime::Rewards::IChestRewardsTarget
    {
    public:
        // Currencies and chests share one list, so the order between the two kinds can be checked
        // as well as the order within each.
        std::vector<std::string> Calls;

        void SetCurrencyRewards(const GameCurrencyRewards& rewards) override
        {
            // Each change gets its own entry, so a merged list of two changes shows up as two
            // strings even though it arrives in one call.
            for (const CurrencyChange& change : rewards.Rewards)
                Calls.push_back(change.Currency->Name() + " " + std::to_string(change.Value));
        }
        void SetChestReward(const std::shared_ptr<ZelvanRewardChest>& chest, int32_t rank) override
        {
            // The chest is dereferenced without a check, so a set-up without a chest must not
            // reach this call.
            Calls.push_back("chest " + chest->Name() + " at " + std::to_string(rank));
        }
    };

    // Takes cards, and writes down "<id> x<count> <kind>" per amount.
    class CardTarget final : public Scripts::Runtime::Rewards::ICardRewardsTarget
    {
    public:
        std::vector<std::string> Calls;

        void SetCardRewards(const std::vector<std::shared_ptr<CardRewardAmount>>& rewards) override
        {
            for (const auto& reward : rewards)
            {
                // Dereferencing the pointer makes typeid report the object's real class and not
                // CardRewardAmount. Cutting after the last "::" drops the namespaces, so
                // "A::B::UnitCardRewardAmount" becomes "UnitCardRewardAmount".
                const std::string kind = Engine::DemangledName(typeid(*reward));
                Calls.push_back(std::to_string(reward->CardId()) + " x" + std::to_string(reward->Amount()) + " " +
                                kind.substr(kind.rfind("::") + 2));
            }
        }
    };

    template <typename TCard> std::shared_ptr<TCard> Card(int id, const std::string& name)
    {
        // Each call makes a new asset, even for an id used before. Tests that need the same card
        // on two lines keep the returned pointer and reuse it.
        auto card = Engine::DataAsset::Create<TCard>();
        card->SetName(name);
        card->SetId(id);
        return card;
    }

    Scripts::Runtime::Rewards::ConcreteCardReward Line(const std::shared_ptr<Scripts::Cards::GameCard>& card, int count)
    {
        return {Scripts::Cards::GameCardReference<>(card), count};
    }

    // Takes nothing at all.
    class DeafTarget final : public Scripts::Runtime::Rewards::IRewardsTarget
    {
    };

    std::shared_ptr<GameCurrency> Gold()
    {
        // Built once and then shared, so all set-ups refer to the very same currency object. That
        // gives the merge test its point: the two changes stay apart although their currency is
        // identical.
        static const auto gold = []
        {
            auto currency = Engine::DataAsset::Create<GameCurrency>();
            currency->SetId(2);
            currency->SetName("Gold");
            return currency;
        }();
        return gold;
    }

    CurrencyRewardSetup Currencies(int value)
    {
        CurrencyRewardSetup setup;
        setup.Rewards.push_back(CurrencyChange{Gold(), value});
        return setup;
    }

    ChestRewardsSetup ChestSetup(const std::string& name, int rank)
    {
        ChestRewardsSetup setup;
        // All chests made here have the inner id 1 and a type named "Wooden"; only the name and
        // rank tell them apart in the recorded calls.
        setup.ChestReward = Chest(name, 1, ChestType("Wooden"));
        setup.Rank = rank;
        return setup;
    }
} // namespace

TEST(RewardSetupsTest, CurrencySetupsMergeIntoOneListWithoutSumming)
{
    const CurrencyRewardSetup hundred = Currencies(100);
    const CurrencyRewardSetup fifty = Currencies(50);
    RewardsSetupCollection collection;
    collection.AddRewards(hundred);
    collection.AddRewards(fifty);
    // Both set-ups end up in one entry, but its list keeps 100 and 50 as separate changes and does
    // not add them to 150.
    ASSERT_EQ(collection.GetRewards().size(), 1u);

    RecordingTarget target;
    collection.FillRewardsTarget(target);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"Gold 100", "Gold 50"}));
    EXPECT_EQ(hundred.Rewards.size(), 1u) << "the set-up handed in is left as it was";
}

TEST(RewardSetupsTest, ChestSetupsAreNeverMergedAndAChestlessOneFillsNothing)
{
    RewardsSetupCollection collection;
    // The currency set-up sits between two chests so that the recorded calls show insertion order
    // being kept across kinds.
    collection.AddRewards(ChestSetup("First", 3));
    collection.AddRewards(Currencies(10));
    collection.AddRewards(ChestSetup("Second", -1));
    collection.AddRewards(ChestRewardsSetup{});
    // The set-up without a chest still counts as an entry, which makes four; it only drops out
    // when the target is filled, leaving three calls. Rank -1 is passed on unchanged.
    EXPECT_EQ(collection.GetRewards().size(), 4u);

    RecordingTarget target;
    collection.FillRewardsTarget(target);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"chest First at 3", "Gold 10", "chest Second at -1"}));

    DeafTarget deaf;
    // This target implements none of the specific reward interfaces, so the entries have to be
    // skipped quietly. The check is that the call returns without throwing.
    collection.FillRewardsTarget(deaf);
}

TEST(RewardSetupsTest, ACurrencySetupMadeFromRewardsCopiesThem)
{
    GameCurrencyRewards rewards;
    rewards.Rewards.push_back(CurrencyChange{Gold(), 7});
    CurrencyRewardSetup setup(rewards);
    // The source list is changed after the set-up was built. A set-up that shared the list would
    // now read 99 and not 7.
    rewards.Rewards[0].Value = 99;
    ASSERT_EQ(setup.Rewards.size(), 1u);
    EXPECT_EQ(setup.Rewards[0].Value, 7);
}

TEST(RewardSetupsTest, CardSetupsAddUpLikeCardsInACopyAndLeaveTheOriginalsAsAuthored)
{
    const auto card12 = Card<Scripts::Cards::UnitCard>(12, "Knight");
    const auto card40 = Card<Scripts::Cards::UnitCard>(40, "Archer");
    CardRewardSetup first;
    // Card 12 is on both sides, so its counts add up to 3 + 2 = 5 in the place it already had;
    // card 40 is new and goes behind it.
    first.CardRewards = {Line(card12, 3)};
    CardRewardSetup second;
    second.CardRewards = {Line(card12, 2), Line(card40, 1)};

    RewardsSetupCollection collection;
    collection.AddRewards(first);
    collection.AddRewards(second);
    ASSERT_EQ(collection.GetRewards().size(), 1u);
    CardTarget target;
    collection.FillRewardsTarget(target);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"12 x5 UnitCardRewardAmount", "40 x1 UnitCardRewardAmount"}));

    // A second battle with the same designer set-ups.
    RewardsSetupCollection again;
    again.AddRewards(first);
    // The same set-up is added twice, so the second add merges it with what came from itself: 3 +
    // 3 = 6. If the collection merged into the caller's object and not into a copy, the count
    // checked next would no longer be 3.
    again.AddRewards(first);
    EXPECT_EQ(first.CardRewards[0].Count, 3) << "the designer's set-up stays as authored";
    EXPECT_EQ(second.CardRewards.size(), 2u);
    CardTarget twice;
    again.FillRewardsTarget(twice);
    EXPECT_EQ(twice.Calls, (std::vector<std::string>{"12 x6 UnitCardRewardAmount"}));
}

// Cards of different kinds may share an id, so merging has to compare more than the number. Unit 7
// and spell 7 stay on separate lines, and hero 3 makes the third. Merge changes the set-up it is
// called on, which is why this test looks at its list directly.
TEST(RewardSetupsTest, ACardAndASpellSharingAnIdStayApartAndEachKindGetsItsAmount)
{
    CardRewardSetup setup;
    setup.CardRewards = {Line(Card<Scripts::Cards::UnitCard>(7, "Knight"), 1)};
    CardRewardSetup other;
    other.CardRewards = {Line(Card<Scripts::Cards::Spells::SpellCard>(7, "Fireball"), 2),
                         Line(Card<External_Assets::HexCombat::Scripts::Core::Players::Hero>(3, "Ayla"), 1)};
    setup.Merge(other);
    ASSERT_EQ(setup.CardRewards.size(), 3u);

    const auto rewards = setup.CreateConcreteCardRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->CardType, Scripts::Runtime::Rewards::CardRewardType::Unit);
    EXPECT_EQ(rewards[1]->CardType, Scripts::Runtime::Rewards::CardRewardType::Spell);
    EXPECT_EQ(rewards[2]->CardType, Scripts::Runtime::Rewards::CardRewardType::Hero);
    // A card line names only a card and a count. The amounts made from it are fixed ones with a
    // probability of 100, whatever the kind of card.
    for (const auto& reward : rewards)
    {
        EXPECT_EQ(reward->Type, Korvel::Framework::MetaRewards::Amounts::AmountType::Amount);
        EXPECT_EQ(reward->Probability, 100.0f);
    }
    EXPECT_EQ(rewards[1]->Amount(), 2);

    // The derived struct adds nothing, so its class is the only difference CanMerge can react to.
    struct Derived final : CardRewardSetup
    {
    };
    EXPECT_FALSE(setup.CanMerge(Derived{})) << "only a set-up of exactly this class merges";
    EXPECT_FALSE(setup.CanMerge(Currencies(1)));
}

TEST(RewardSetupsTest, ALineWithoutAKnownCardIsAnError)
{
    CardRewardSetup setup;
    // A plain GameCard is neither unit, spell nor hero, so no amount class fits it. The error
    // comes when a target that takes cards is filled, not when the line is stored.
    setup.CardRewards = {Line(Card<Scripts::Cards::GameCard>(5, "Plain"), 1)};
    CardTarget target;
    EXPECT_THROW(setup.DoSetup(target), std::logic_error) << "a card of another kind";

    CardRewardSetup empty;
    empty.CardRewards = {Scripts::Runtime::Rewards::ConcreteCardReward{}};
    EXPECT_THROW(CardRewardSetup::DefaultReward(empty.CardRewards[0]), std::logic_error) << "no card at all";

    DeafTarget deaf;
    // The set-up that threw above passes quietly here, because a target that takes no cards never
    // gets as far as the unknown kind.
    setup.DoSetup(deaf);
}

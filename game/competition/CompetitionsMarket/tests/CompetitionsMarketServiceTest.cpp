// The competitions market service: the resets, the drawn offers, the purchases and the saved record.
#include "MarketFixture.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"

#include <string>
#include <vector>

using namespace MarketTesting;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Events::CompetitionsShopPurchaseEventArgs;

namespace
{
    using MarketServiceTest = MarketFixture;

    std::string Text(const Engine::DateTime& value)
    {
        return value.ToString("yyyy-MM-dd HH:mm");
    }

    std::vector<std::string> Rewards(const std::vector<CompetitionMarketSlot>& offers)
    {
        std::vector<std::string> names;
        for (const CompetitionMarketSlot& offer : offers)
        {
            if (offer.RewardCurrency != nullptr)
                names.push_back(offer.RewardCurrency->Name());
            else if (offer.RewardChest != nullptr)
                names.push_back(offer.RewardChest->Name());
            else if (offer.RewardHero != nullptr)
                names.push_back(offer.RewardHero->Name());
            else if (offer.RewardUnit != nullptr)
                names.push_back(offer.RewardUnit->Name());
            else if (offer.RewardAvatar != nullptr)
                names.push_back(offer.RewardAvatar->Name());
            else
                names.push_back("-");
        }
        return names;
    }
} // namespace

// The weekly reset is the next Monday strictly after the local day, the monthly one the first of
// the next month, both at midnight as wall-clock values.
TEST_F(MarketServiceTest, ResetsFallOnTheNextMondayAndTheFirstOfTheNextMonth)
{
    struct Case
    {
        Engine::DateTime now;
        const char* weekly;
        const char* monthly;
    };
    const Case cases[] = {
        {{2026, 3, 1, 0, 0, 0}, "2026-03-02 00:00", "2026-04-01 00:00"},   // a Sunday, 1 March at midnight
        {{2026, 3, 2, 10, 0, 0}, "2026-03-09 00:00", "2026-04-01 00:00"},  // a Monday: a week later
        {{2026, 1, 31, 15, 0, 0}, "2026-02-02 00:00", "2026-02-01 00:00"}, // 31 January, a Saturday
        {{2026, 12, 31, 23, 59, 0}, "2027-01-04 00:00", "2027-01-01 00:00"},
    };
    for (const Case& c : cases)
    {
        Clock.Utc = c.now;
        CompetitionsMarketService& market = StartFresh();
        ASSERT_NE(market.Data(), nullptr);
        EXPECT_EQ(Text(market.Data()->NextWeeklyReset), c.weekly) << Text(c.now);
        EXPECT_EQ(Text(market.Data()->NextMonthlyReset), c.monthly) << Text(c.now);
        EXPECT_EQ(market.GetNextWeeklyReset().Ticks(), (market.Data()->NextWeeklyReset - c.now).Ticks());
    }
}

// West of UTC the local midnight can already lie behind the UTC clock; the period is then drawn
// once for a week longer instead of again every frame until local midnight.
TEST_F(MarketServiceTest, AResetAlreadyBehindTheUtcClockMovesOnAPeriod)
{
    Clock.Utc = Engine::DateTime(2026, 3, 2, 9, 0, 0);
    Clock.LocalOffset = Engine::TimeSpan::FromHours(-10); // Sunday 23:00 local
    Wallet.Balances[Tokens->Id()] = 1000;
    CompetitionsMarketService& market = Start();
    EXPECT_EQ(Text(market.Data()->NextWeeklyReset), "2026-03-09 00:00");
    ASSERT_NE(market.BuyCompetitionItem(market.GetWeeklyOffers()[0], nullptr), nullptr);
    market.OnUpdate();
    EXPECT_EQ(market.GetWeeklyOffers()[0].Remaining, 2) << "not drawn again";
}

// Two currency slots draw two currencies while the pool has them, and share its only one.
TEST_F(MarketServiceTest, CurrencySlotsDrawDistinctCurrenciesUntilThePoolRunsOut)
{
    for (int round = 0; round < 8; ++round)
    {
        const std::vector<std::string> weekly = Rewards(StartFresh().GetWeeklyOffers());
        ASSERT_EQ(weekly.size(), 3u);
        EXPECT_NE(weekly[0], weekly[1]);
    }
    Settings.WeeklyMarketCurrencyPool = {Gold};
    EXPECT_EQ(Rewards(StartFresh().GetWeeklyOffers()), (std::vector<std::string>{"Gold", "Gold", "UnitChest"}));
}

// The amount is the price over the currency's divisor times its value at the arena rank,
// rounded up in single precision; the weekly offers come first in the slot indexes.
TEST_F(MarketServiceTest, CurrencyCountsAndSlotIndexesFollowTheSettings)
{
    Settings.WeeklyMarketCurrencyPool = {Gold};
    Settings.WeeklyMarketSlots = {
        Slot(MarketSlotType::Currency, 1, Tokens, 100), Slot(MarketSlotType::ChestHeroes, 1, Tokens, 80),
        Slot(MarketSlotType::ChestUnits, 1, Tokens, 80), Slot(MarketSlotType::ChestUnits, 1, Tokens, 80)};
    Settings.MonthlyMarketSlots = {Slot(MarketSlotType::Currency, 1, Medals, 10),
                                   Slot(MarketSlotType::ChestHeroes, 1, Medals, 10)};
    Progress.State.ArenaProgres.ArenaRank = 2;
    CompetitionsMarketService& market = Start();
    EXPECT_EQ(market.GetWeeklyOffers()[0].Count, 6) << "100 / 50 x 3";
    EXPECT_EQ(market.GetMonthlyOffers()[0].Count, 4) << "10 / 3 x 1";
    std::vector<int32_t> indexes;
    for (const auto* offers : {&market.GetWeeklyOffers(), &market.GetMonthlyOffers()})
        for (const CompetitionMarketSlot& offer : *offers)
            indexes.push_back(offer.SlotIndex);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // Beyond the table the last value counts; a currency without values gives 1.
    Progress.State.ArenaProgres.ArenaRank = 9;
    Settings.CurrencyValues.pop_back();
    Engine::Log::ScopedCapture log;
    CompetitionsMarketService& again = StartFresh();
    EXPECT_EQ(again.GetWeeklyOffers()[0].Count, 6);
    EXPECT_EQ(again.GetMonthlyOffers()[0].Count, 1);
    EXPECT_TRUE(log.Contains("Did not find CurrencyValues for currency: Gems"));
}

// The monthly hero, unit and avatar of the month, or their backup chests when the player has them.
TEST_F(MarketServiceTest, MonthlyRewardsThePlayerHasBecomeBackupChests)
{
    CompetitionsMarketService& market = Start();
    EXPECT_EQ(Rewards(market.GetMonthlyOffers()), (std::vector<std::string>{"Hero3", "Unit3", "Owl"}))
        << "March: the third entries";
    EXPECT_TRUE(market.GetMonthlyOffers()[1].RecalculateOnShow);

    Heroes.Owned.insert(3);
    Database.Owned.insert(103);
    AvatarSettings.owl->IsFree = true;
    CompetitionsMarketService& owned = StartFresh();
    EXPECT_EQ(Rewards(owned.GetMonthlyOffers()),
              (std::vector<std::string>{"BackupHeroChest", "BackupUnitChest", "BackupAvatarChest"}));
    for (const CompetitionMarketSlot& offer : owned.GetMonthlyOffers())
        EXPECT_EQ(offer.RewardType, RewardType::Chest);
    AvatarSettings.owl->IsFree = false;
}

// A unit offer made for a new card gives the offer's own count once the player owns the card.
TEST_F(MarketServiceTest, AUnitObtainedBeforeThePurchaseGivesTheOffersCount)
{
    // The real reward service: a new card's amount is 1 without an army.
    RealRewards = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardService>();
    Wallet.Balances[Medals->Id()] = 100;
    CompetitionsMarketService& market = Start();
    CompetitionMarketSlot& unit = market.GetMonthlyOffers()[1];
    ASSERT_EQ(unit.RewardType, RewardType::Unit);
    unit.Count = 5;
    EXPECT_EQ(market.GetNewUnitRewardCount(unit), 1) << "not owned yet";
    Database.Owned.insert(103);
    auto result = market.BuyCompetitionItem(unit, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Amount(), 5);
    EXPECT_EQ(Units.Added, (std::vector<std::pair<int32_t, int32_t>>{{103, 5}}));
}

// Each purchase takes one of the stock; the last leaves 0 and the next is refused, as are
// purchases the player cannot pay or whose arena rank he has not reached. A refusal changes nothing.
TEST_F(MarketServiceTest, APurchaseSpendsOneOfTheStockAndRefusalsChangeNothing)
{
    Wallet.Balances[Tokens->Id()] = 1000;
    Settings.HeroRarityUnlocks = {{{}, 7}};
    CompetitionsMarketService& market = Start();
    CompetitionMarketSlot& gold = market.GetWeeklyOffers()[0];
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(market.BuyCompetitionItem(gold, nullptr), nullptr) << i;
    EXPECT_EQ(gold.Remaining, 0);
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 700);
    EXPECT_EQ(market.BuyCompetitionItem(gold, nullptr), nullptr) << "sold out";
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 700);

    CompetitionMarketSlot& hero = market.GetMonthlyOffers()[0];
    EXPECT_EQ(market.GetArenaLevelRequirement(hero), 7);
    EXPECT_EQ(market.GetArenaLevelRequirement(gold), -1);
    Wallet.Balances[Medals->Id()] = 10;
    EXPECT_EQ(market.BuyCompetitionItem(hero, nullptr), nullptr) << "30 medals needed";
    Wallet.Balances[Medals->Id()] = 100;
    EXPECT_EQ(market.BuyCompetitionItem(hero, nullptr), nullptr) << "arena 7 needed";
    EXPECT_EQ(hero.Remaining, 1);
    EXPECT_EQ(Wallet.Balances[Medals->Id()], 100);
    EXPECT_TRUE(Heroes.Added.empty());

    Progress.State.ArenaProgres.ArenaRank = 7;
    auto result = market.BuyCompetitionItem(hero, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(dynamic_cast<Scripts::Runtime::Rewards::CardRewardAmount*>(result.get())->CardId(), 3);
    EXPECT_EQ(Heroes.Added, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_EQ(Wallet.Balances[Medals->Id()], 70);
}

// Every purchase is announced with its price, reward, amount, kind and slot.
TEST_F(MarketServiceTest, APurchaseIsAnnounced)
{
    std::vector<std::string> announced;
    Messages::Subscribe(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED,
                        Engine::Delegate<void(CompetitionsShopPurchaseEventArgs*)>(
                            [&](CompetitionsShopPurchaseEventArgs* args)
                            {
                                announced.push_back(std::to_string(args->Price->Value) + " " + args->RewardName + " x" +
                                                    std::to_string(args->RewardAmount) + " type " +
                                                    std::to_string(static_cast<int>(args->RewardType)) + " slot " +
                                                    std::to_string(args->SlotIndex));
                            }));
    Settings.WeeklyMarketCurrencyPool = {Gold};
    Wallet.Balances[Tokens->Id()] = 1000;
    Wallet.Balances[Medals->Id()] = 1000;
    CompetitionsMarketService& market = Start();
    StartStack();
    market.BuyCompetitionItem(market.GetWeeklyOffers()[1], nullptr);
    market.BuyCompetitionItem(market.GetWeeklyOffers()[2], nullptr);
    market.BuyCompetitionItem(market.GetMonthlyOffers()[2], nullptr);
    EXPECT_EQ(announced, (std::vector<std::string>{"50 Gold x2 type 2 slot 1", "80 UnitChest x1 type 4 slot 2",
                                                   "5 Owl x1 type 3 slot 5"}));
    EXPECT_TRUE(AvatarInventory().IsAvatarUnlocked(*AvatarSettings.owl));
    EXPECT_NE(Stack.WaitForPopup<ChestRewardPopup>(Runtime), nullptr);
}

// A chest is rolled at the highest arena reached and shown, not yet granted, on the chest popup;
// the purchase itself gives no reward amount.
TEST_F(MarketServiceTest, AChestIsRolledAndShownOnTheChestPopup)
{
    auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
    amount->Currency = Engine::AssetLink<GameCurrency>(Gold);
    amount->SetAmount(40);
    Rolls.Rolled = {amount};
    Wallet.Balances[Tokens->Id()] = 1000;
    CompetitionsMarketService& market = Start();
    CompetitionMarketSlot& chest = market.GetWeeklyOffers()[2];
    EXPECT_EQ(market.BuyCompetitionItem(chest, nullptr), nullptr) << "no screen to show it on: not sold";
    EXPECT_EQ(chest.Remaining, 1);
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 1000);

    StartStack();
    EXPECT_EQ(market.BuyCompetitionItem(chest, nullptr), nullptr);
    EXPECT_EQ(chest.Remaining, 0);
    EXPECT_EQ(Wallet.Balances[Tokens->Id()], 920);
    ASSERT_EQ(Rolls.Asked.size(), 1u);
    EXPECT_EQ(Rolls.Asked[0].second, 6);
    auto* popup = Stack.WaitForPopup<ChestRewardPopup>(Runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Data().Claimed);
    EXPECT_EQ(popup->Data().RewardGraphic, UnitChest.get());
    ASSERT_EQ(popup->Data().Rewards.size(), 1u);
    EXPECT_EQ(popup->Data().Rewards[0], amount);
}

// The record keeps the offers with their stock and the resets across a restart; a period that
// fell due meanwhile is drawn anew with its full stock, the other is kept.
TEST_F(MarketServiceTest, TheMarketIsSavedAndADuePeriodIsDrawnAnew)
{
    Wallet.Balances[Tokens->Id()] = 1000;
    Wallet.Balances[Medals->Id()] = 1000;
    CompetitionsMarketService& market = Start();
    market.BuyCompetitionItem(market.GetWeeklyOffers()[0], nullptr);
    market.BuyCompetitionItem(market.GetMonthlyOffers()[1], nullptr);
    const std::vector<std::string> weekly = Rewards(market.GetWeeklyOffers());
    const std::vector<std::string> monthly = Rewards(market.GetMonthlyOffers());
    const std::string saved = Engine::Storage::Prefs::GetString(Key());
    for (const char* key : {"\"NextWeeklyReset\"", "\"WeeklyItems\"", "\"MonthlyItems\"", "\"RewardId\":\"103\"",
                            "\"RecalculateOnShow\":true"})
        EXPECT_NE(saved.find(key), std::string::npos) << key;

    CompetitionsMarketService& again = Start();
    EXPECT_EQ(Rewards(again.GetWeeklyOffers()), weekly);
    EXPECT_EQ(Rewards(again.GetMonthlyOffers()), monthly);
    EXPECT_EQ(again.GetWeeklyOffers()[0].Remaining, 2);
    EXPECT_EQ(again.GetMonthlyOffers()[1].Remaining, 1);
    EXPECT_EQ(again.GetMonthlyOffers()[1].Price.Currency.Get(), Medals.get());
    EXPECT_EQ(Text(again.Data()->NextWeeklyReset), "2026-03-09 00:00");

    // Monday: the week is new, the month goes on.
    Clock.Utc = Engine::DateTime(2026, 3, 9, 0, 0, 1);
    CompetitionsMarketService& monday = Start();
    EXPECT_EQ(monday.GetWeeklyOffers()[0].Remaining, 3);
    EXPECT_EQ(monday.GetMonthlyOffers()[1].Remaining, 1);
    EXPECT_EQ(Text(monday.Data()->NextWeeklyReset), "2026-03-16 00:00");

    // While running, the first of the month draws the month and tells its listener.
    int changes = 0;
    monday.OnMonthlyChange = [&] { ++changes; };
    monday.OnUpdate();
    EXPECT_EQ(changes, 0);
    Clock.Utc = Engine::DateTime(2026, 4, 1, 0, 0, 0);
    monday.OnUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(monday.GetMonthlyOffers()[1].Remaining, 2);
    EXPECT_EQ(Rewards(monday.GetMonthlyOffers())[0], "Hero4") << "April's hero";
}

// An offer whose reward left the settings is not rebuilt without it: its period is drawn anew,
// and a record without item lists counts as none.
TEST_F(MarketServiceTest, AnOfferWhoseRewardLeftTheSettingsRedrawsItsPeriod)
{
    Settings.WeeklyMarketCurrencyPool = {Gold};
    Wallet.Balances[Medals->Id()] = 1000;
    CompetitionsMarketService& market = Start();
    market.BuyCompetitionItem(market.GetMonthlyOffers()[1], nullptr);
    Settings.WeeklyMarketCurrencyPool = {Gems};
    Engine::Log::ScopedCapture log;
    CompetitionsMarketService& again = Start();
    EXPECT_TRUE(log.Contains("Serialization of weekly competition market offers failed: "));
    EXPECT_EQ(Rewards(again.GetWeeklyOffers()), (std::vector<std::string>{"Gems", "Gems", "UnitChest"}));
    EXPECT_EQ(again.GetMonthlyOffers()[1].Remaining, 1) << "the month is kept";

    CompetitionsMarketService& fresh = StartOver(R"({"NextWeeklyReset":{"_ticks":0},"WeeklyItems":[]})");
    EXPECT_EQ(fresh.GetWeeklyOffers().size(), 3u);
    EXPECT_EQ(fresh.GetMonthlyOffers().size(), 3u);
}

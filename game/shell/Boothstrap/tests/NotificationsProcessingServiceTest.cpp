/*
 * Checks how game events become badge counts and timer-bound local notifications. The service
 * under test works with the real badge and notification services, while fakes stand in for armies,
 * heroes, offers and quests. A test sets up the fakes, publishes a message or invokes a fake's
 * event, and then reads the badges or the registered notifications. Messages and
 * NotificationsHelper hold global state, which the fixture clears so that one test cannot reach
 * into the next.
 */
#include "game/Boothstrap/NotificationsProcessingService.h"

#include "framework/Core/Messages.h"
#include "framework/Testing/ManualClock.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/CombatTesting/ArmyFakes.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Notifications/MiniNotificationTypes.h"
#include "game/Notifications/MiniNotificationsService.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/RecordsTesting/OfferFakes.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"
#include "game/ScreensTesting/FakeQuestSystems.h"
#include "game/ServicesTesting/FakeTimer.h"
#include "game/ServicesTesting/NoTimersManager.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Boothstrap::NotificationsProcessingService;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Notifications::MiniNotificationType;
using Scripts::Runtime::Notifications::MiniNotificationTypes;
using Scripts::Runtime::Notifications::NotificationsHelper;

namespace
{
    using QuestValue = Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal>;

    // Hands out the spell cards a test has put in Cards. PlayerSpellCards returns a copy, so a
    // later change to Cards is seen at the next call, not in a list already taken.
    class SpellBook final : public Scripts::Runtime::Player::IPlayerSpellBook
    {
    public:
        ENGINE_DECLARE_BASES(SpellBook, IPlayerSpellBook);
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> Cards;
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>> Spells;
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> PlayerSpellCards() override
        {
            return Cards;
        }
        const std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>>& PlayerSpells() const override
        {
            return Spells;
        }
    };

    // A league reduced to its timer. Timer starts out null, which stands for no league running,
    // and the leaderboard is null throughout, so the reactions tested here have to manage without
    // one.
    class League final : public Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService
    {
    public:
        ENGINE_DECLARE_BASES(League, IPlayerLeaderBoardService);
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> Timer;
        Scripts::Runtime::Leaderboard::PlayerLeaderboard* LeaderBoard() const override { return nullptr; }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> LeaderBoardTimer() const override { return Timer; }
        std::string GetRandomOpponentName() override { return "Bot"; }
        void RegenerateLeaderBoard() override {}
    };

    // Answers with the timer a test chose and records the stacks it was asked about, so a test can
    // check both the outcome and whose army was looked at.
    class LastHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    public:
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> Last;
        Stacks AskedFor;
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> GetLastToBeHealedTimer(const Stacks& units) override
        {
            AskedFor = units;
            return Last;
        }
    };

    std::shared_ptr<MiniNotificationType> Kind(const std::string& name, int32_t id)
    {
        auto type = std::make_shared<MiniNotificationType>();
        type->SetName(name);
        type->Id = id;
        return type;
    }

    // Holds the service with all it depends on, initialized but not started. Tests that need the
    // starting count or the battle reaction call OnStart themselves, after arranging the fakes.
    class NotificationsProcessingServiceTest : public ::testing::Test
    {
    protected:
        NotificationsProcessingServiceTest()
        {
            NotificationsHelper::Reset();
            // Names and ids differ for every kind, so a badge raised under the wrong one shows up
            // as a wrong count. The service already shares this types object and sees the links
            // filled in here.
            types->CardMiniNotification = Kind("Card", 1);
            types->SpellCardMiniNotification = Kind("SpellCard", 2);
            types->UnitCardMiniNotification = Kind("UnitCard", 3);
            types->HeroCardMiniNotification = Kind("HeroCard", 4);
            types->LeaderboardNotification = Kind("Leaderboard", 5);
            types->ShopMiniNotification = Kind("Shop", 6);
            types->DailyRewardMiniNotification = Kind("DailyReward", 7);
            types->QuestMiniNotification = Kind("Quest", 8);
            types->DailyQuestMiniNotification = Kind("DailyQuest", 9);
            types->WeeklyQuestMiniNotification = Kind("WeeklyQuest", 10);
            types->MonthlyQuestMiniNotification = Kind("MonthlyQuest", 11);

            hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(
                std::make_shared<Scripts::Runtime::Player::IPlayerHeroes::Hero>());
            other = std::make_shared<Scripts::Cards::CardsPlayerHero>(
                std::make_shared<Scripts::Runtime::Player::IPlayerHeroes::Hero>());
            heroes.Owned = {hero, other};
            heroes.Selected = hero;
            // The selected hero carries one stack, of unit 40, while the other hero's army is left
            // as it was created. This is what makes unit 40 a unit on the hero and 41 a unit
            // elsewhere.
            hero->Units->Army() = {Stack(OnHero)};
            army.HealingService = &healing;

            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // Everything is registered before the first Initialize, which is handed the context
            // these services are found through.
            context.DependencyManager().Register(std::vector<Descriptor>{{&clock},
                                                                         {&heroes},
                                                                         {&army},
                                                                         {&spells},
                                                                         {&league},
                                                                         {&cardOffers},
                                                                         {&specialOffers},
                                                                         {&videos},
                                                                         {&quests},
                                                                         {&badges},
                                                                         {&notifications}});
            notifications.Initialize(context);
            service.Initialize(context);
        }

        ~NotificationsProcessingServiceTest() override
        {
            // The body of the destructor runs before the members are destroyed, so the service
            // lets go of its subscriptions while the objects it listens to still exist. ClearAll
            // then drops whatever a test subscribed itself, such as the resume delegate of the
            // last test.
            service.DeInitialize();
            Messages::ClearAll();
            NotificationsHelper::Reset();
        }

        // Reads a missing badge as 0, so it cannot tell a badge at zero from one that was removed.
        // Tests for which that matters ask GetNotification directly.
        int32_t Count(const Engine::AssetLink<MiniNotificationType>& type) const
        {
            const auto* badge = badges.GetNotification(*type.Get());
            return badge != nullptr ? badge->Count : 0;
        }

        // Each call makes a new stack and a new template. The hero's stack of unit 40 and the one
        // OwnUnit files for it are therefore different objects that share an id, and recognising a
        // unit as being on the hero cannot rest on pointers.
        static std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> Stack(int32_t unitId)
        {
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<CombatTests::FakeTemplate>(unitId));
            return stack;
        }

        // An owned card at level 1 of 5, upgradable or at its top level.
        template <typename TOwned, typename TCard> static std::shared_ptr<TOwned> Owned(bool upgradable)
        {
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            // Level 5 equals the maximum set below and leaves nothing to upgrade to, while level 1
            // leaves four levels.
            stats->level = upgradable ? 1 : 5;
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->SetMaxLevel(5);
            auto owned = std::make_shared<TOwned>();
            owned->Setup(std::make_shared<TCard>(), stats, upgrade);
            return owned;
        }

        // Cards are filed in call order, and tests later replace one by its index: after OwnUnit
        // for 40 and then 41, the card of 41 is at index 1.
        void OwnUnit(int32_t unitId, bool upgradable)
        {
            army.Cards.push_back(
                {unitId, Owned<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>(upgradable),
                 Stack(unitId)});
        }

        void OwnSpell(bool upgradable)
        {
            spells.Cards.push_back(
                Owned<Scripts::Runtime::Spells::ZelvanSpellCard, Scripts::Cards::Spells::SpellCard>(upgradable));
        }

        // With isNew true the message announces a card just gained, which raises badges by kind;
        // with false it leads to a recount of the upgradable cards. The arguments are a local
        // passed by pointer, so a handler must not keep them after Publish returns.
        static void CardChanged(Scripts::Cards::CardType type, int32_t id, bool isNew)
        {
            Scripts::Events::PlayerCardsChangeArgs args{id, type, isNew};
            Messages::Publish(ChannelId::Cards::PLAYER_CARD_CHANGED, &args);
        }

        // Only a quest that is finished and not yet claimed counts towards a badge. The result is
        // shared, so a test can change its value after placing it in a system's goals.
        static std::shared_ptr<QuestValue> Quest(bool finished, bool claimed)
        {
            Korvel::Framework::Goals::GoalDynamicValue value;
            value.IsFinished = finished;
            value.IsClaimed = claimed;
            return std::make_shared<QuestValue>(std::make_shared<Scripts::Runtime::Quests::ZelvanGoal>(), value);
        }

        static constexpr int32_t OnHero = 40;

        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::InMemoryArmy army;
        Scripts::Testing::InMemoryHeroes heroes{&army};
        LastHealing healing;
        SpellBook spells;
        League league;
        ShopUiTesting::LinedUpCardOffers cardOffers;
        CommandsTesting::FakeOffers specialOffers;
        ShopUiTesting::ClaimedPortions videos;
        Scripts::Testing::FakeQuestSystems quests;
        Scripts::Runtime::Notifications::MiniNotificationsService badges;
        Scripts::Runtime::Notifications::LocalNotificationService notifications;
        std::shared_ptr<MiniNotificationTypes> types = std::make_shared<MiniNotificationTypes>();
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> other;
        // Declared last on purpose of order: members are built from top to bottom, so types exists
        // when the service takes it, and they are destroyed in reverse, so the service goes before
        // the fakes it uses.
        NotificationsProcessingService service{types};
    };
} // namespace

TEST_F(NotificationsProcessingServiceTest, StartsAfterTheUnprioritisedServices)
{
    EXPECT_EQ(service.Priority(), -2);
}

TEST_F(NotificationsProcessingServiceTest, StartingCountsEachPeriodsFinishedUnclaimedQuestsAndTheirSum)
{
    // Of the four daily quests the claimed one and the unfinished one are left out, which gives 2.
    // With one weekly and no monthly quest the sum is 2 + 1 + 0 = 3.
    quests.Daily.Goals = {Quest(true, false), Quest(true, false), Quest(true, true), Quest(false, false)};
    quests.Weekly.Goals = {Quest(true, false)};
    service.OnStart();

    EXPECT_EQ(Count(types->DailyQuestMiniNotification), 2);
    EXPECT_EQ(Count(types->WeeklyQuestMiniNotification), 1);
    EXPECT_EQ(Count(types->MonthlyQuestMiniNotification), 0);
    EXPECT_EQ(Count(types->QuestMiniNotification), 3);
}

TEST_F(NotificationsProcessingServiceTest, NewCardsRaiseTheirKindsBadges)
{
    struct Case
    {
        const char* Name;
        Scripts::Cards::CardType Type;
        int32_t Id;
        int32_t Card, Spell, Unit, Hero;
    };
    // The last four numbers are the expected card, spell, unit and hero badges. A unit already on
    // the hero raises the general card badge alone, and a new hero raises the hero badge but not
    // the card badge.
    const Case cases[] = {
        {"a spell", Scripts::Cards::CardType::Spell, 7, 1, 1, 0, 0},
        {"a unit on the hero", Scripts::Cards::CardType::Unit, OnHero, 1, 0, 0, 0},
        {"a unit elsewhere", Scripts::Cards::CardType::Unit, 41, 1, 0, 1, 0},
        {"a hero", Scripts::Cards::CardType::Hero, 3, 0, 0, 0, 1},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.Name);
        // All rows run in one fixture, so the badges are cleared first. Otherwise the spell badge
        // raised by the first row would still read 1 in the second, where 0 is expected.
        for (const auto* type : {&types->CardMiniNotification, &types->SpellCardMiniNotification,
                                 &types->UnitCardMiniNotification, &types->HeroCardMiniNotification})
            badges.ClearNotifications(*type->Get());
        CardChanged(row.Type, row.Id, true);
        EXPECT_EQ(Count(types->CardMiniNotification), row.Card);
        EXPECT_EQ(Count(types->SpellCardMiniNotification), row.Spell);
        EXPECT_EQ(Count(types->UnitCardMiniNotification), row.Unit);
        EXPECT_EQ(Count(types->HeroCardMiniNotification), row.Hero);
    }
}

TEST_F(NotificationsProcessingServiceTest, TheUpgradableRecountAddsTheDifferenceAndStartsOverAfterAClear)
{
    // Three upgradable cards make a card badge of 3. The unit badge takes unit 41 only, and the
    // spell badge takes the one spell.
    OwnUnit(OnHero, true);
    OwnUnit(41, true);
    OwnSpell(true);
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 3);
    EXPECT_EQ(Count(types->UnitCardMiniNotification), 1) << "the unit on the hero is not counted";
    EXPECT_EQ(Count(types->SpellCardMiniNotification), 1);

    // The recount finds 3 again and adds a difference of 0; adding the total instead would give 6.
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 3) << "nothing changed";

    // Unit 41 is now at its top level, so the total falls from 3 to 2 and the card badge moves by
    // -1. No upgradable unit is left off the hero, and in that case the unit badge keeps its
    // earlier 1.
    army.Cards[1].Card = Owned<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>(false);
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 2);
    EXPECT_EQ(Count(types->UnitCardMiniNotification), 1) << "kept when no unit off the hero is upgradable";

    army.Cards[1].Card = Owned<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>(true);
    // After the clear the remembered total of 2 must be dropped too. A difference against it would
    // be 3 - 2 = 1, whereas the badge has to show all 3. The message names a spell, yet the units
    // are counted again as well.
    badges.ClearNotifications(*types->CardMiniNotification.Get());
    CardChanged(Scripts::Cards::CardType::Spell, 1, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 3) << "a cleared badge counts every upgradable card again";
}

TEST_F(NotificationsProcessingServiceTest, TheCardBadgeGoingToZeroInTheRecountKeepsTheCounts)
{
    OwnUnit(41, true);
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    // The only upgradable card reaches its top level, so the recount itself takes the badge from 1
    // to 0, with no clear involved.
    army.Cards[0].Card = Owned<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>(false);
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 0);

    // The remembered total must have followed the badge down to 0, so that the difference is 1 - 0
    // = 1. Had it stayed at 1, the difference would be 0 and the badge would not come back.
    army.Cards[0].Card = Owned<Scripts::Runtime::Cards::Units::ZelvanUnitCard, Scripts::Cards::UnitCard>(true);
    CardChanged(Scripts::Cards::CardType::Unit, 41, false);
    EXPECT_EQ(Count(types->CardMiniNotification), 1);
}

TEST_F(NotificationsProcessingServiceTest, ALevelUpRaisesTheHeroBadgeOnlyForAnotherHero)
{
    // The selected hero's level-up adds to the card badge only. The other hero's adds to both,
    // which takes the card badge to 2 and the hero badge to 1.
    Messages::Publish(ChannelId::HERO_LEVELED_UP, Scripts::Events::HeroLevelUpArgs::Create(hero.get()));
    EXPECT_EQ(Count(types->CardMiniNotification), 1);
    EXPECT_EQ(Count(types->HeroCardMiniNotification), 0);

    Messages::Publish(ChannelId::HERO_LEVELED_UP, Scripts::Events::HeroLevelUpArgs::Create(other.get()));
    EXPECT_EQ(Count(types->CardMiniNotification), 2);
    EXPECT_EQ(Count(types->HeroCardMiniNotification), 1);
}

TEST_F(NotificationsProcessingServiceTest, TheLeagueBadgeShowsOneAfterAnyMoveAndGoesWhenTheLeagueEnds)
{
    // Two moves of opposite sign leave the badge at 1, since it marks that the position changed
    // and does not count the messages.
    Messages::Publish(ChannelId::Leaderboard::POSITION_CHANGED, 2);
    Messages::Publish(ChannelId::Leaderboard::POSITION_CHANGED, -1);
    EXPECT_EQ(Count(types->LeaderboardNotification), 1);

    // A timer is already bound under the same id, so finding one registration afterwards shows
    // that the old one was replaced and not joined by a second. The league gets its new timer
    // before the message, because the reaction reads it at that moment.
    auto stale = std::make_shared<Scripts::Testing::FakeTimer>(clock.Now() + Engine::TimeSpan::FromDays(1));
    notifications.RegisterNotification(NotificationsHelper::LeaderboardEnded, stale);
    league.Timer = std::make_shared<Scripts::Testing::FakeTimer>(clock.Now() + Engine::TimeSpan::FromDays(7));
    Scripts::Runtime::Leaderboard::LeaderboardFinishedArgs finished;
    Messages::Publish(ChannelId::Leaderboard::LEADERBOARD_FINISHED, &finished);

    // Null is checked here instead of a count of 0, because the badge has to be gone and not just
    // emptied.
    EXPECT_EQ(badges.GetNotification(*types->LeaderboardNotification.Get()), nullptr);
    ASSERT_EQ(notifications.Registered().size(), 1u);
    EXPECT_EQ(notifications.Registered()[0].Id, 1864);
    EXPECT_EQ(notifications.Registered()[0].Timer, league.Timer);

    // Cancelling does not depend on having a replacement: the registration goes even though the
    // league now offers no timer to bind.
    league.Timer = nullptr;
    Messages::Publish(ChannelId::Leaderboard::LEADERBOARD_FINISHED, &finished);
    EXPECT_TRUE(notifications.Registered().empty()) << "without a league timer 1864 stays cancelled";
}

TEST_F(NotificationsProcessingServiceTest, OffersAndVideosRaiseTheShopBadge)
{
    // The three sources add up on one badge: 3 for the refreshed card offers, 1 for the added
    // special offer and 1 for the video, 5 in all. The special offer is passed as null, so its
    // reaction must not read it.
    cardOffers.OnOffersRefreshed.Invoke(&cardOffers, 3);
    specialOffers.OnOfferAdded().Invoke(&specialOffers, nullptr);
    Scripts::Testing::NoTimersManager timers;
    Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion portion{timers, "VideoPortion"};
    videos.OnVideoRewardAvailable().Invoke(&videos, portion);

    EXPECT_EQ(Count(types->ShopMiniNotification), 5);
}

TEST_F(NotificationsProcessingServiceTest, QuestsFollowTheirSystemsAndAResetClearsOnlyItsPeriod)
{
    auto quest = Quest(true, false);
    quests.OnGoalClaimed().Invoke(&quests.Daily, *quest);
    EXPECT_EQ(badges.GetNotification(*types->QuestMiniNotification.Get()), nullptr) << "a claim at 0 stays at 0";

    quests.Daily.Goals = {quest};
    // The same finish is reported twice, through the common event and through the daily system's
    // own. The first moves the sum and the second the daily badge, so each ends at 1.
    quests.OnGoalFinished().Invoke(&quests.Daily, *quest);
    quests.Daily.OnGoalFinished().Invoke(&quests.Daily, *quest);
    EXPECT_EQ(Count(types->QuestMiniNotification), 1);
    EXPECT_EQ(Count(types->DailyQuestMiniNotification), 1);

    // A claim is reported, yet the weekly badge goes up to 2: a period's badge is counted afresh
    // from that system's goals, not stepped by one. The sum does not follow events raised by a
    // single period.
    quests.Weekly.Goals = {Quest(true, false), Quest(true, false)};
    quests.Weekly.OnGoalClaimed().Invoke(&quests.Weekly, *quest);
    EXPECT_EQ(Count(types->WeeklyQuestMiniNotification), 2);
    quests.Monthly.Goals = {Quest(true, false)};
    quests.Monthly.OnGoalFinished().Invoke(&quests.Monthly, *quest);
    EXPECT_EQ(Count(types->MonthlyQuestMiniNotification), 1);

    // The quest is still finished and unclaimed in the daily goals at this point, so a recount
    // would give 1. A reset removes the period's badge without counting.
    quests.Daily.OnGoalsReset().Invoke(&quests.Daily);
    EXPECT_EQ(badges.GetNotification(*types->DailyQuestMiniNotification.Get()), nullptr);
    EXPECT_EQ(Count(types->QuestMiniNotification), 1) << "the sum is left alone";
    EXPECT_EQ(Count(types->WeeklyQuestMiniNotification), 2);

    // The claim takes the sum from 1 to 0 although two weekly quests and a monthly one are still
    // unclaimed. After the start the sum is stepped by the common events, and it does not go below
    // 0.
    quest->Value.IsClaimed = true;
    quests.OnGoalClaimed().Invoke(&quests.Daily, *quest);
    EXPECT_EQ(Count(types->QuestMiniNotification), 0);
}

TEST_F(NotificationsProcessingServiceTest, AFinishedBattleBindsTheLastHealingTimerToTheArmyHealedNotification)
{
    auto earlier = std::make_shared<Scripts::Testing::FakeTimer>(clock.Now() + Engine::TimeSpan::FromHours(1));
    // An earlier registration under the same id lets the size check below show that the battle's
    // end replaces it.
    notifications.RegisterNotification(NotificationsHelper::ArmyHealedNotificationId, earlier);
    Scripts::Testing::NoTimersManager timers;
    healing.Last = std::make_shared<Scripts::Runtime::Player::UnitHealingTimer>(timers, clock);
    service.OnStart();

    Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, External_Assets::HexCombat::Scripts::Core::CombatEndedArgs{});

    EXPECT_EQ(healing.AskedFor, hero->Units->Army()) << "the current hero's stacks";
    ASSERT_EQ(notifications.Registered().size(), 1u);
    EXPECT_EQ(notifications.Registered()[0].Id, 1860);
    EXPECT_EQ(notifications.Registered()[0].Timer, healing.Last);

    // With no timer to bind, the previous registration is still cancelled, so no notification
    // remains for an army that has nothing left to heal.
    healing.Last = nullptr;
    Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, External_Assets::HexCombat::Scripts::Core::CombatEndedArgs{});
    EXPECT_TRUE(notifications.Registered().empty()) << "nothing healing leaves 1860 cancelled";
}

// The player account resumes the army's healing in its own reaction to the battle's end, and it
// is initialized after this service: the rebinding still finds the timer the resumed healing
// runs, not the paused state of the battle.
TEST_F(NotificationsProcessingServiceTest, AFinishedBattleSeesTheHealingResumedByAServiceInitializedLater)
{
    Scripts::Testing::NoTimersManager timers;
    auto resumed = std::make_shared<Scripts::Runtime::Player::UnitHealingTimer>(timers, clock);
    healing.Last = nullptr;
    // Subscribed after the fixture ran Initialize and before OnStart. If handlers run in the order
    // they subscribed, a lookup made by one subscribed in Initialize would come before this one,
    // find no timer and register nothing. The delegate captures locals by reference, so the
    // message is published while they are alive.
    const Engine::Delegate<void(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs)> resume(
        [&](External_Assets::HexCombat::Scripts::Core::CombatEndedArgs) { healing.Last = resumed; });
    Messages::Subscribe(ChannelId::Combat::BATTLE_FINISHED, resume);
    service.OnStart();

    Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, External_Assets::HexCombat::Scripts::Core::CombatEndedArgs{});

    ASSERT_EQ(notifications.Registered().size(), 1u);
    EXPECT_EQ(notifications.Registered()[0].Id, 1860);
    // Comparing the timer itself, and not just the id, proves that the lookup came after healing
    // had resumed.
    EXPECT_EQ(notifications.Registered()[0].Timer, resumed);
}

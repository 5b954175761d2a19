/*
 * Runs the army's healing against a clock moved by hand, with a fake wallet and a save counter in
 * place of the real ones. A test builds stacks, lets RefreshArmyHealing start their timers, then
 * moves time and reads back counts and saves. Paid healing takes another path: the wallet is
 * charged, the stacks are filled, and the spent amount comes back to the fixture through a message
 * channel. The last test drives a real army service instead, on the same health timers, to show
 * that starting it and changing a count reach those timers too.
 */
#include "HealingFixture.h"

#include "framework/Core/Messages.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/PlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"

using namespace HealingTesting;
using Scripts::Runtime::Currencies::CurrencyChange;
using Scripts::Runtime::Currencies::GameCurrency;

namespace
{
    // Stands in for the army's stored data. Healing is handed this object and asks it to save, so
    // Saves tells how many times a heal was written rather than how many creatures it gave.
    class CountingSaves final : public IPlayerArmyDataSubservice
    {
    public:
        void FlushData() override { ++Saves; }
        int Saves = 0;
    };

    // The arena-based variant: one creature every 60 s on a stack of 10.
    class PlayerArmyHealingSubserviceTest : public HealingFixture
    {
    protected:
        PlayerArmyHealingSubserviceTest()
        {
            // The paid test uses this same id as the key of wallet.Balances and expects it in
            // wallet.Log, so the three have to change together.
            gems->SetId(2);
            Arena().m_HealingCurrency = Engine::AssetLink<GameCurrency>(gems);
            healing.Initialize();
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_SPENT_ON_HEAL,
                                                         {this, &PlayerArmyHealingSubserviceTest::OnSpent});
        }
        ~PlayerArmyHealingSubserviceTest() override
        {
            // The subscription holds a pointer to this fixture, so it has to be removed with the
            // same object and method pair before the fixture goes away.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_SPENT_ON_HEAL,
                                                           {this, &PlayerArmyHealingSubserviceTest::OnSpent});
            healing.Deinitialize();
        }
        // Keeps the amount alone. The message carries the price as a positive number, while the
        // wallet logs the same spend as a negative one.
        void OnSpent(CurrencyChange* cost) { published.push_back(cost->Value); }

        std::shared_ptr<GameCurrency> gems = std::make_shared<GameCurrency>();
        Scripts::Testing::FakeWallet wallet;
        CountingSaves army;
        // Takes references or pointers to the army and the wallet, so both are declared above it:
        // members are built in order of declaration and destroyed in reverse.
        PlayerArmyHealingSubservice healing{context, army, health.get(), &wallet};
        std::vector<int32_t> published;
    };

    TEST_F(PlayerArmyHealingSubserviceTest, TimersHealTheArmyAndSaveEachCreature)
    {
        auto wounded = Stack(7, 10);
        auto full = Stack(10, 10);
        healing.RefreshArmyHealing({wounded, full});
        auto timer = healing.GetHealingTimer(wounded);
        ASSERT_NE(timer, nullptr);
        // Three creatures are missing at 60 s each, which gives 180 s.
        EXPECT_EQ(timer->Expire(), start + Engine::TimeSpan::FromSeconds(180));
        // The timer is given the whole price of the stack (31) and multiplies it by the
        // creatures missing.
        EXPECT_EQ(timer->HealCost(), 93);
        EXPECT_EQ(healing.GetHealingTimer(full), nullptr);

        // Zeroed here so that the checks below count just the saves made by the ticks.
        army.Saves = 0;
        TickAt(30);
        EXPECT_EQ(army.Saves, 0) << "no creature due yet";
        // By 130 s two creatures are due, at 60 s and 120 s. They arrive in a single tick, so 7
        // becomes 9 with one save and not two.
        TickAt(130);
        EXPECT_EQ(wounded->Count(), 9);
        EXPECT_EQ(army.Saves, 1);
        // The third creature fills the stack, and the timer is already gone from the lookup after
        // this same tick.
        TickAt(180);
        EXPECT_EQ(wounded->Count(), 10);
        EXPECT_EQ(healing.GetHealingTimer(wounded), nullptr);
    }

    TEST_F(PlayerArmyHealingSubserviceTest, ARefreshCancelsTheTimerOfAStackFoundFull)
    {
        auto stack = Stack(7, 10);
        healing.RefreshArmyHealing({stack});
        // The test holds on to the timer itself, because after the refresh it can no longer be
        // reached through its stack.
        auto timer = healing.GetHealingTimer(stack);
        healing.HealUnitStack(stack);
        healing.RefreshArmyHealing({stack});
        EXPECT_FALSE(health->IsHealing(stack));
        // IsHealing turns false at the refresh, while the timer's own Running state is read after
        // one more pass.
        TickAt(1);
        EXPECT_FALSE(timer->Running());
    }

    TEST_F(PlayerArmyHealingSubserviceTest, ABattlePauseShiftsTheTimerAndAStackBackWithNoneStartsAgain)
    {
        auto kept = Stack(7, 10);
        auto lost = Stack(7, 10);
        healing.RefreshArmyHealing({kept, lost});
        healing.PauseHealing({kept, lost});
        EXPECT_TRUE(health->IsHealingPaused(kept));
        // Five minutes pass in the pause. The kept stack had 180 s to go from the start, so its
        // expiry moves to 180 + 300 = 480 s.
        clock.Utc = start + Engine::TimeSpan::FromMinutes(5);
        // A stack that returns with no creatures gets no shifted timer but a new one from the
        // present moment: 10 missing at 60 s each is 600 s.
        lost->SetCount(0);
        healing.ResumeHealing({kept, lost});
        EXPECT_EQ(healing.GetHealingTimer(kept)->Expire(), start + Engine::TimeSpan::FromSeconds(480));
        EXPECT_EQ(healing.GetHealingTimer(lost)->Started(), clock.Utc);
        EXPECT_EQ(healing.GetHealingTimer(lost)->Expire(), clock.Utc + Engine::TimeSpan::FromSeconds(600));
    }

    TEST_F(PlayerArmyHealingSubserviceTest, PaidHealingSpendsFirstAndAFailedPaymentChangesNothing)
    {
        auto half = Stack(5, 10);
        auto most = Stack(2, 10);
        // The army costs 80, the price of its most damaged stack (8 of 10 missing), and not 50 +
        // 80. A balance of 79 is one short, so the refusal has to leave counts, saves and messages
        // as they were.
        wallet.Balances[2] = 79;
        army.Saves = 0;
        EXPECT_FALSE(healing.TryToHealArmy({half, most}));
        EXPECT_EQ(half->Count(), 5);
        EXPECT_EQ(most->Count(), 2);
        EXPECT_EQ(army.Saves, 0);
        EXPECT_TRUE(published.empty());

        wallet.Balances[2] = 100;
        EXPECT_EQ(healing.GetArmyHealCost({half, most}).Value, 80);
        EXPECT_TRUE(healing.TryToHealArmy({half, most}));
        EXPECT_EQ(half->Count(), 10);
        EXPECT_EQ(most->Count(), 10);
        // One creature missing out of ten costs nothing, yet the heal still goes through the
        // wallet and the channel with an amount of 0.
        EXPECT_TRUE(healing.TryToHealUnitStack(Stack(9, 10))) << "free";
        // The refused attempt leaves no entry here: the log starts with the payment that
        // succeeded.
        EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{{"heal_army", "<none>", 2, -80},
                                                                                {"heal_unit_stack", "<none>", 2, 0}}));
        EXPECT_EQ(published, (std::vector<int32_t>{80, 0}));
    }

    TEST_F(PlayerArmyHealingSubserviceTest, HealingByAnAmountStaysWithinTheStack)
    {
        // The amount is added to 5 and the result is held between 0 and the maximum of 10: -15
        // becomes 0 and 25 becomes 10, while 8 and 2 are in range and stay.
        for (auto [amount, expected] : {std::pair{-20, 0}, {20, 10}, {3, 8}, {-3, 2}})
        {
            auto stack = Stack(5, 10);
            PlayerArmyHealingSubservice::HealUnitAmount(*stack, amount);
            EXPECT_EQ(stack->Count(), expected) << amount;
        }
        // A maximum below zero must not pull the count down with it: a full heal ends at 0 and not
        // at -1.
        auto negative = Stack(5, -1);
        healing.HealUnitStack(negative);
        EXPECT_EQ(negative->Count(), 0);
    }

    // The army's own healing: a damaged saved stack gets its timer when the army starts, and a
    // count change recounts the timer.
    TEST_F(PlayerArmyHealingSubserviceTest, TheArmyStartsTheTimersOfItsDamagedStacksAndRecountsThemOnAChange)
    {
        Scripts::Testing::InMemoryUnitCards cards;
        auto card = std::make_shared<Scripts::Cards::UnitCard>();
        card->SetId(1);
        card->SetName("Knight");
        card->SetLevelAtributes({Scripts::Runtime::Units::UnitStats{}});
        cards.Templates[1] = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
            std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>(),
            Scripts::Cards::UnitCardReference(std::shared_ptr<Scripts::Cards::UnitCard>(card)), 1);
        // Ten owned copies agree with the stack's maximum of 10, so the reopened army still finds
        // three creatures missing.
        cards.Own(1, 10);
        Scripts::Runtime::Configuration::HeroConfigurations heroes;
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> managers;
        // Each call builds a service on a new persistence manager over the same storage, so the
        // second one starts from what the first one saved. The managers stay in the vector because
        // the services refer to them; when the vector grows it moves the pointers, not the
        // managers.
        const auto open = [&]
        {
            managers.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    persistence.Factory));
            auto army = std::make_unique<PlayerArmyService>();
            // The null argument is the power calculator, which is needed for scoring and not for
            // healing.
            army->Initialize(*managers.back(), nullptr, cards, heroes, progress, &context, health.get(), &wallet);
            army->OnStart();
            return army;
        };
        {
            auto first = open();
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(cards.Templates[1]);
            stack->SetCount(7);
            stack->SetMaxCount(10);
            first->AddStack(stack);
            EXPECT_FALSE(health->IsHealing(stack)) << "only a start or a count change starts healing";
            first->DeInitialize();
        }
        auto army = open();
        // The reopened army has built its own stack object from the save, so the test works with
        // that one.
        const auto stack = army->Army()[0];
        auto timer = army->Healing().GetHealingTimer(stack);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->Expire(), start + Engine::TimeSpan::FromSeconds(180));

        Scripts::Runtime::Cards::Units::ZelvanUnitCard owned;
        auto state = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
        state->id = 1;
        // ChangeStack takes the stack's maximum from this count. Keeping it at 10 means that the
        // change below moves the count alone.
        state->count = 10;
        owned.Setup(card, state, nullptr);
        // 7 + 1 leaves two creatures missing, so the expiry of the running timer drops from 180 s
        // to 120 s after the start. The timer fetched earlier is changed in place.
        army->ChangeStack(owned, 1);
        EXPECT_EQ(stack->Count(), 8);
        EXPECT_EQ(timer->Expire(), start + Engine::TimeSpan::FromSeconds(120));
        army->DeInitialize();
    }
} // namespace

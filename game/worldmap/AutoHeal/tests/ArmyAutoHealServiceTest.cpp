/*
 * Checks buying, expiry, restart and offer display of the auto-heal against a clock moved by hand.
 * The fixture keeps the settings, product, clock and purchaser over several starts, while Start
 * builds a new context and service each time, which lets a test imitate a game restart. Assertions
 * read both the service's answers and the raw saved text, so a change that was made but not stored
 * is noticed.
 */
#include "game/AutoHeal/ArmyAutoHealService.h"

#include "MapEconomyFakes.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/AutoHeal/DummyBuyAction.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/AutoHealSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace MapEconomyTests;
using Scripts::Runtime::Services::AutoHeal::ArmyAutoHealService;

namespace
{
    using Scripts::Testing::FakePurchaser;

    // The shared objects are declared before the context and the service. Members are destroyed in
    // reverse order, so the pointers that the service holds to them stay valid until it is gone.
    class ArmyAutoHealServiceTest : public ::testing::Test
    {
    protected:
        ArmyAutoHealServiceTest()
        {
            // One hour of healing and an offer threshold of two minutes; the 3600, 3540, 119.9 and
            // 120 in the tests follow from these values.
            Settings.Enabled = true;
            Settings.FreeHealPeriod = Engine::TimeSpan::FromSeconds(3600);
            Settings.OfferShowHealTime = Engine::TimeSpan::FromSeconds(120);
            Product->_ProductId = "auto_heal";
            Product->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(
                Engine::DataAsset::Create<Scripts::Runtime::Services::AutoHeal::DummyBuyAction>());
            Settings.InAppProduct = Engine::AssetLink<Korvel::Framework::Shop::ShopProduct>(Product);
        }
        ~ArmyAutoHealServiceTest() override { Stop(); }

        // A game start over the record saved before (none when empty).
        ArmyAutoHealService& Start(const std::string& saved = {})
        {
            // Ends the earlier run first, so two services do not listen to the same product at
            // once.
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // Has to be in place before the context starts the service, because OnStart loads the
            // record only once.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(ArmyAutoHealService::PersistenceKey, saved);
            m_Service = std::make_unique<ArmyAutoHealService>(
                std::make_unique<ArmyAutoHealService::Storage>(ArmyAutoHealService::PersistenceKey), &Settings);
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            m_Context->Start({Descriptor(&Clock), Descriptor(&Purchaser), Descriptor(m_Service.get())});
            return *m_Service;
        }

        // Deinitializes while the service still exists, so that it can take its handler off the
        // product. The null check allows a second call, as when a test has stopped the service and
        // the destructor does it again.
        void Stop()
        {
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Context.reset();
        }

        static std::string Saved() { return Engine::Storage::Prefs::GetString(ArmyAutoHealService::PersistenceKey); }

        // The fake purchaser's answer is set beforehand, so the task is expected to be complete on
        // return and its result can be read without waiting.
        static bool Run(Engine::Task<bool> task)
        {
            EXPECT_TRUE(task.IsCompleted());
            return task.Result();
        }

        std::shared_ptr<Korvel::Framework::Shop::ConsumableShopProduct> Product =
            Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
        Scripts::Runtime::Settings::AutoHealSettings Settings;
        ManualClock Clock = EconomyClock();
        FakePurchaser Purchaser;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<ArmyAutoHealService> m_Service;
    };
} // namespace

TEST_F(ArmyAutoHealServiceTest, ABoughtOfferIsActiveAndSavedAtOnceAndExpiresAtExactlyZeroLeft)
{
    ArmyAutoHealService& service = Start();
    // With no saved record, OnStart creates a default one, which is not active.
    EXPECT_FALSE(service.IsAutoHealActive());

    Purchaser.Answer = true;
    EXPECT_TRUE(Run(service.TryToBuyOffer()));
    EXPECT_EQ(Purchaser.Asked, std::vector<std::string>{"auto_heal"});
    // Written before any regular save.
    EXPECT_NE(Saved().find(R"("Active":true)"), std::string::npos) << Saved();
    EXPECT_TRUE(service.IsAutoHealActive());
    EXPECT_EQ(service.GetAutoHealTimeRemaining(), Engine::TimeSpan::FromSeconds(3600));

    // One second is left here and the period still counts; the next second brings it to exactly
    // zero, which is already over.
    Clock.Advance(3599);
    EXPECT_TRUE(service.IsAutoHealActive());
    Clock.Advance(1);
    EXPECT_EQ(service.GetAutoHealTimeRemaining(), Engine::TimeSpan());
    // This question itself switches the record off and saves it, so it has to come before the
    // check of the saved text.
    EXPECT_FALSE(service.IsAutoHealActive());
    EXPECT_NE(Saved().find(R"("Active":false)"), std::string::npos) << Saved();
    Clock.Advance(10);
    // The remaining time goes on below zero after expiry and is not clamped.
    EXPECT_EQ(service.GetAutoHealTimeRemaining(), Engine::TimeSpan::FromSeconds(-10));
}

// Activation here comes only from the product's event, since the purchase through the service is
// refused first.
TEST_F(ArmyAutoHealServiceTest, APeriodBoughtInTheShopSurvivesARestartAndAFailedPurchaseChangesNothing)
{
    ArmyAutoHealService& service = Start();
    Purchaser.Answer = false;
    EXPECT_FALSE(Run(service.TryToBuyOffer()));
    EXPECT_FALSE(service.IsAutoHealActive());

    // A store report or the shop grants through the dummy action, which raises the bought event.
    EXPECT_TRUE(Product->ProcessPurchase());
    Clock.Advance(60);

    // Saved() is evaluated before Start stops the old service, so the text is a copy of the
    // running record. The clock is not reset, hence 3600 - 60 = 3540 s.
    ArmyAutoHealService& restarted = Start(Saved());
    EXPECT_TRUE(restarted.IsAutoHealActive());
    EXPECT_EQ(restarted.GetAutoHealTimeRemaining(), Engine::TimeSpan::FromSeconds(3540));

    // Once stopped, the service no longer listens to the product.
    Stop();
    // The purchase still succeeds with the service destroyed; a handler left behind would call
    // into a dead object.
    EXPECT_TRUE(Product->ProcessPurchase());
}

TEST_F(ArmyAutoHealServiceTest, TheOfferShowsFromTheHealingTimeOnWhileEnabled)
{
    ArmyAutoHealService& service = Start();
    EXPECT_FALSE(service.ShouldShowOffer(119.9));
    EXPECT_TRUE(service.ShouldShowOffer(120));
    EXPECT_TRUE(service.ShouldShowOffer(500));
    // The service holds a pointer to these settings, so the switch acts without a restart.
    Settings.Enabled = false;
    EXPECT_FALSE(service.ShouldShowOffer(500));
}

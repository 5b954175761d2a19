/*
 * Drives the purchase tier service through a fake purchaser and a fake rate source, and checks
 * points and tiers after each step. Start builds the service on the fixture's settings and runs it
 * in a test context; Purchase then raises the same event a shop would. Unless a rate is held, the
 * answer comes without a wait, so the points can be read as soon as Purchase returns. The settings
 * stay shared with the service, so a test may change them while it runs.
 */
#include "game/PurchaseTier/PurchaseTierService.h"

#include "engine/async/TaskCompletionSource.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/PurchaseTierSettings.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace
{
    using Scripts::Runtime::Services::PurchaseTier::PurchaseTierService;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

    // Rates the test sets per currency; a currency without one fails like a lost connection.
    // While a rate is held, every answer waits for it.
    class FixedRates final : public Scripts::Runtime::Shop::IZelvanShopDataService
    {
    public:
        ENGINE_DECLARE_BASES(FixedRates, IZelvanShopDataService);
        const Scripts::Runtime::Shop::ShopData& Data() const override { return m_Data; }
        bool IsPayer() const override { return false; }
        Engine::Task<double> GetPriceRate(std::string currency, std::string) override
        {
            // Held goes before the table, so a held rate ignores the currency. The waiting
            // purchase resumes when the test sets the result.
            if (Held)
                co_return co_await Held->GetTask();
            const auto found = Rates.find(currency);
            // Thrown inside the coroutine, the error reaches the service at its co_await and ends
            // in its catch block.
            if (found == Rates.end())
                throw std::runtime_error("no connection");
            co_return found->second;
        }

        // The negative rate of XXX stands for a currency without a usable conversion and leads to
        // the fixed increase.
        std::map<std::string, double> Rates{{"EUR", 1.0}, {"XXX", -1.0}};
        std::optional<Engine::TaskCompletionSource<double>> Held;

    private:
        Scripts::Runtime::Shop::ShopData m_Data;
    };

    class PurchaseTierServiceTest : public ::testing::Test
    {
    protected:
        // Each entry is a cap and its tier. The caps are out of order on purpose of the tier test:
        // the highest cap, 1001, is not the last entry.
        PurchaseTierServiceTest() { settings.TierSetup = {{100, 1}, {1001, 2}, {500, 3}}; }

        PurchaseTierService& Start()
        {
            // Settings changed before this call shape the starting points; later changes act only
            // where the service reads them anew.
            m_Service = std::make_unique<PurchaseTierService>(&settings);
            m_Context.Start({Descriptor(&purchaser), Descriptor(&rates), Descriptor(m_Service.get())});
            return *m_Service;
        }

        // The service goes as at the game's end.
        void Stop()
        {
            // Deinitializing comes first, while the service still exists to unsubscribe from the
            // purchaser; the reset then runs its destructor, which cancels waiting purchases.
            m_Context.Services().Deinitialize();
            m_Service.reset();
        }

        void Purchase(const std::string& currency, double price)
        {
            Engine::Platform::Store::Product product;
            product.metadata.isoCurrencyCode = currency;
            product.metadata.localizedPrice = price;
            purchaser.OnPurchaseCompleted.Invoke(product, "t-1");
        }

        // Declared ahead of the service, so that the settings, purchaser and rates are destroyed
        // after it.
        Scripts::Runtime::Settings::PurchaseTierSettings settings;
        Scripts::Testing::FakePurchaser purchaser;
        FixedRates rates;

    private:
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Context;
        std::unique_ptr<PurchaseTierService> m_Service;
    };

    TEST_F(PurchaseTierServiceTest, PurchasesAddTheirEuroValueRoundedToEven)
    {
        PurchaseTierService& service = Start();
        EXPECT_EQ(service.GetPoints(), 1000) << "a new player's starting points";
        struct Case
        {
            const char* Currency;
            double Price;
            int Added;
        };
        // Halves go to the even neighbour: 2.50 adds 2 but 3.50 adds 4. XXX adds the fixed 1
        // instead of 9, and "offline" has no rate, so its lookup throws and adds nothing.
        for (const Case& c : {Case{"EUR", 4.99, 5}, Case{"EUR", 2.50, 2}, Case{"EUR", 3.50, 4}, Case{"XXX", 9.0, 1},
                              Case{"offline", 9.0, 0}})
        {
            const int before = service.GetPoints();
            Purchase(c.Currency, c.Price);
            EXPECT_EQ(service.GetPoints() - before, c.Added) << c.Currency << " " << c.Price;
        }
    }

    TEST_F(PurchaseTierServiceTest, HugeRatesSaturateThePointsInsteadOfWrapping)
    {
        const int32_t max = std::numeric_limits<int32_t>::max();
        // With 1000 starting points, FIT lands exactly on the maximum, ONE would go one past it,
        // and BIG exceeds what the integer can hold even before the sum.
        rates.Rates = {{"FIT", max - 1000.0}, {"ONE", 1.0}, {"BIG", 1e300}};
        PurchaseTierService& service = Start();
        struct Case
        {
            const char* Currency;
            double Price;
            int32_t Points;
        };
        // The points carry over from case to case. The negative price in the last one checks that
        // the amount is taken as absolute: a signed one would pull the points down from the
        // maximum.
        for (const Case& c :
             {Case{"FIT", 1.0, max}, Case{"ONE", 1.0, max}, Case{"BIG", 9.0, max}, Case{"BIG", -9.0, max}})
        {
            Purchase(c.Currency, c.Price);
            EXPECT_EQ(service.GetPoints(), c.Points) << c.Currency << " " << c.Price;
        }
    }

    TEST_F(PurchaseTierServiceTest, ARateAnsweredAfterTheServiceWentAddsNothing)
    {
        Engine::TaskCompletionSource<double> rate;
        // The stored copy and the local one share their state, so the test can answer after the
        // service is gone.
        rates.Held = rate;
        const PurchaseTierService& service = Start();
        Purchase("EUR", 4.99);
        EXPECT_EQ(service.GetPoints(), 1000) << "the purchase waits for its rate";
        Stop();
        // Setting the result resumes the purchase with the service already destroyed; it must see
        // its cancelled token and return without touching m_Data.
        EXPECT_TRUE(rate.TrySetResult(1.0)) << "the rate comes only now";
    }

    TEST_F(PurchaseTierServiceTest, TheTierIsThatOfTheNextCapAndClosedOffersNeverTakeThePointsBelowZero)
    {
        settings.DefaultPoints = 100;
        settings.DecreasePointsOnImpression = 60;
        PurchaseTierService& service = Start();
        // In order, the caps are 100, 500 and 1001. A cap is exclusive, so 100 points belong to
        // the entry with cap 500, which has tier 3.
        EXPECT_EQ(service.GetPurchaseTier(), 3) << "100 points are at the first cap and fall into the next";
        service.OfferImpression(true, nullptr);
        EXPECT_EQ(service.GetPoints(), 100) << "a bought offer takes nothing";
        service.OfferImpression(false, nullptr);
        EXPECT_EQ(service.GetPoints(), 40);
        EXPECT_EQ(service.GetPurchaseTier(), 1);
        service.OfferImpression(false, nullptr);
        EXPECT_EQ(service.GetPoints(), 0);
        // The default counts only when a record is created, so this does not move the running
        // service's points.
        settings.DefaultPoints = 0;
        // 400 * 3.0 adds 1200 to the 0 points, which passes the highest cap. The result is 3, from
        // the last entry in the list, and not 2, from the highest cap.
        rates.Rates["EUR"] = 400.0;
        Purchase("EUR", 3.0);
        EXPECT_EQ(service.GetPurchaseTier(), 3) << "at or above every cap: the last configured entry's tier";
    }

    TEST_F(PurchaseTierServiceTest, WhileDisabledTheDefaultTierShowsButPurchasesStillCount)
    {
        settings.Enabled = false;
        settings.DefaultTier = 7;
        PurchaseTierService& service = Start();
        EXPECT_EQ(service.GetPurchaseTier(), 7);
        EXPECT_EQ(service.GetPoints(), 0);
        service.OfferImpression(false, nullptr);
        Purchase("EUR", 4.99);
        // Enabling again reveals the stored points: 1000 plus 5 for the 4.99 purchase, with the
        // impression ignored.
        settings.Enabled = true;
        EXPECT_EQ(service.GetPoints(), 1005) << "no offer was taken off, the purchase was added";
    }
} // namespace

/*
 * Loads the shipped reward amount factory from the content folder, initializes it against fake
 * player services and asks it which service handles each kind of amount. Types are registered
 * before the asset is loaded, and initialization must log no error. The checks cover the order of
 * the factory's rows as well as their presence, because a specific card amount is also a
 * CardRewardAmount.
 */
#include "RewardServicesFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "game/RewardServices/RewardServiceTypes.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"

#include <gtest/gtest.h>

namespace RewardServicesTests
{
    using namespace Scripts::Runtime::Rewards;

    // The shipped factory, loaded as the game loads it.
    TEST(ShippedAmountServicesTest, EveryAmountTheRollsMakeHasItsServiceAndCardKindsComeBeforeTheDispatcher)
    {
        // Declared first so that it is destroyed last, after the player services and the loaded
        // factory.
        Engine::Testing::HeadlessRuntime runtime;
        AmountServices services;
        Korvel::Framework::Currencies::RegisterCurrencyTypes();
        RegisterRewardAssetTypes();
        RegisterRewardServiceTypes();
        Engine::Catalog& catalog = Engine::Catalog::Current();
        catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        auto factory = std::dynamic_pointer_cast<ScriptableRewardAmountServiceFactory>(
            catalog.LoadPinned("assets/services/RewardAmountServiceFactory"));
        ASSERT_NE(factory, nullptr);
        // Capturing starts after the load, so the count covers only what Initialize logs.
        Engine::Log::ScopedCapture capture;
        factory->Initialize(services.Context);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(capture.Lines());

        // Casting to the common Engine::Object base allows both the casts to concrete services and
        // the address comparison below. A null service stays null.
        const auto serviceOf = [&factory](const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& amount)
        { return dynamic_cast<Engine::Object*>(factory->GetService(amount)); };
        EXPECT_NE(dynamic_cast<CurrencyAmountRewardService*>(
                      serviceOf(Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount())),
                  nullptr);
        EXPECT_NE(dynamic_cast<UnitCardRewardAmountService*>(serviceOf(UnitCardRewardAmount())), nullptr);
        EXPECT_NE(dynamic_cast<SpellCardAmountRewardService*>(serviceOf(SpellCardRewardAmount())), nullptr);
        EXPECT_NE(dynamic_cast<HeroRewardService*>(serviceOf(HeroRewardAmount())), nullptr);
        EXPECT_NE(dynamic_cast<UpgradeCardRewardAmountService*>(serviceOf(UpgradeCardRewardAmount())), nullptr);
        EXPECT_NE(dynamic_cast<PerkRewardAmountService*>(serviceOf(PerkRewardAmount())), nullptr);
        // A plain CardRewardAmount matches none of the specific rows and so ends at the
        // dispatcher. If the dispatcher's row stood earlier, it would also catch the unit, spell
        // and hero amounts above.
        auto* dispatcher = dynamic_cast<CardRewardAmountService*>(serviceOf(CardRewardAmount()));
        ASSERT_NE(dispatcher, nullptr);
        // The dispatcher hands on to the very services of the rows, which the factory initialized.
        EXPECT_EQ(dynamic_cast<Engine::Object*>(dispatcher->UnitCardAmountService.Get()),
                  serviceOf(UnitCardRewardAmount()));
        // An amount without a row gives a null pointer, not an exception.
        EXPECT_EQ(serviceOf(ChestRewardAmount()), nullptr);
    }
} // namespace RewardServicesTests

/*
 * Checks two things about reward services: that a factory row is matched by the identity of its
 * reward object, and that the untyped GenerateValue and ClaimReward end in the typed Generate and
 * Claim of a service. GoldService stands in for a real service and records what Claim received, so
 * the tests can compare pointers and numbers afterwards.
 */
#include "framework/MetaRewards/Services/RewardServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{
    using Korvel::Framework::MetaRewards::GeneralRewardValue;
    using Korvel::Framework::MetaRewards::IntValue;
    using Korvel::Framework::MetaRewards::RewardValue;
    using Korvel::Framework::MetaRewards::ScriptableRewardService;
    using Korvel::Framework::MetaRewards::ScriptableRewardServiceFactory;
    using Korvel::Framework::MetaRewards::BaseRewards::IntReward;

    // Remembers what its typed operations were given.
    class GoldService final : public Engine::DataAssetOf<GoldService, ScriptableRewardService<IntValue, IntReward>>
    {
    public:
        void Claim(const std::shared_ptr<IntReward>& reward, const std::shared_ptr<IntValue>& details) override
        {
            ClaimedReward = reward;
            // The -1 stands for missing details and differs from both the initial 0 and the 40
            // that Generate hands out, so the three outcomes can be told apart.
            ClaimedValue = details != nullptr ? details->Value : -1;
        }
        std::shared_ptr<RewardValue<IntValue, IntReward>> Generate(const std::shared_ptr<IntReward>& reward) override
        {
            auto value = std::make_shared<RewardValue<IntValue, IntReward>>();
            value->Reward = reward;
            value->Value = std::make_shared<IntValue>();
            value->Value->Value = 40;
            return value;
        }

        std::shared_ptr<IntReward> ClaimedReward;
        int32_t ClaimedValue = 0;
    };
} // namespace

TEST(RewardServiceFactoryTest, ARowServesItsOwnRewardObjectAndNoEqualOne)
{
    auto gold = std::make_shared<IntReward>("Gold");
    // Same name but a separate allocation, so a lookup by name would find the row and a lookup by
    // object does not.
    auto sameName = std::make_shared<IntReward>("Gold");
    auto service = std::make_shared<GoldService>();
    ScriptableRewardServiceFactory factory;
    factory.Services.push_back(
        {Engine::AssetLink<Korvel::Framework::MetaRewards::BaseRewards::ScriptableReward>(gold),
         Engine::AssetLink<Korvel::Framework::MetaRewards::ScriptableRewardServiceBase>(service)});

    EXPECT_EQ(factory.GetService(*gold), service.get());
    try
    {
        factory.GetService(*sameName);
        // Reached only when GetService returns instead of throwing; without it the test would pass
        // with no exception at all.
        ADD_FAILURE() << "an equal reward is not the row's";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "No reward service defined for Gold");
    }
}

TEST(RewardServiceFactoryTest, TheGeneralCallsReachTheTypedOnesWithTheSameObjects)
{
    auto gold = std::make_shared<IntReward>("Gold");
    GoldService service;
    const std::shared_ptr<GeneralRewardValue> generated = service.GenerateValue(gold);
    // ASSERT leaves the test on null, which keeps the dereferences below from running.
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->Reward, gold);
    EXPECT_EQ(std::dynamic_pointer_cast<IntValue>(generated->Value)->Value, 40);

    // The 40 made by Generate goes through the general value and comes back to Claim.
    service.ClaimReward(*generated);
    EXPECT_EQ(service.ClaimedReward, gold);
    EXPECT_EQ(service.ClaimedValue, 40);

    // A value of another kind arrives as none.
    GeneralRewardValue foreign;
    foreign.Value = std::make_shared<Korvel::Framework::MetaRewards::IRewardValueDetails>();
    service.ClaimReward(foreign);
    // Null here also proves that Claim ran a second time, because the first claim had left gold in
    // this field.
    EXPECT_EQ(service.ClaimedReward, nullptr);
    EXPECT_EQ(service.ClaimedValue, -1);
}

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/DecoratedRewardTypePreview.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "framework/MetaRewards/Definitions/SerializedJsonClassRepresentation.h"
#include "framework/MetaRewards/RangeBasedRewards.h"

#include <gtest/gtest.h>

namespace Korvel::Framework::MetaRewards
{
    TEST(RewardAmountTest, NewAmountHasTheDefaults)
    {
        Amounts::CurrencyRewardAmount amount;
        EXPECT_EQ(amount.Type, Amounts::AmountType::Range);
        EXPECT_EQ(amount.Probability, 100.0f);
        EXPECT_EQ(amount.MinAmount, 0);
        EXPECT_EQ(amount.MaxAmount, 1);
        EXPECT_EQ(amount.Amount(), 1);
    }
} // namespace Korvel::Framework::MetaRewards

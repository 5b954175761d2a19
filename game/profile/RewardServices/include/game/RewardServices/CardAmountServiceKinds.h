#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    // The spell card amount service as other code may ask for it.
    class ISpellCardAmountRewardService : public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ISpellCardAmountRewardService, Boothstrap::IInitializableContext);

        virtual void Claim(const SpellCardRewardAmount& reward) = 0;
        virtual std::shared_ptr<SpellCardRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<SpellCardRewardAmount>& amount) = 0;
    };

    // The unit card amount service as other code may ask for it.
    class IUnitCardRewardAmountService : public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(IUnitCardRewardAmountService, Boothstrap::IInitializableContext);

        virtual void Claim(const UnitCardRewardAmount& reward) = 0;
        virtual std::shared_ptr<UnitCardRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<UnitCardRewardAmount>& amount) = 0;
    };
} // namespace Scripts::Runtime::Rewards

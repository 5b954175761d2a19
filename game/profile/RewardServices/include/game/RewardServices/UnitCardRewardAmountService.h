/*
 * Declares the service that settles which unit card an amount stands for and later hands that card
 * to the player. GenerateIfNecessary comes first and completes the amount, and Claim then takes
 * the finished amount by const reference. Both work on state that Initialize is there to supply,
 * because the default members start out null.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/CardAmountServiceKinds.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include <memory>

namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
    class IZelvanUnitCardService;
} // namespace Scripts::Runtime::Cards::Units
namespace Scripts::Runtime::Rewards
{
    // Completes and grants unit card amounts.
    class UnitCardRewardAmountService final
        : public Engine::DataAssetOf<
              UnitCardRewardAmountService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<UnitCardRewardAmount>>,
          public IUnitCardRewardAmountService
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<UnitCardRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(UnitCardRewardAmountService, Service, IUnitCardRewardAmountService);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // An override hides every base overload of the same name, so the using declarations above
        // are what keep the service base's other Claim and GenerateIfNecessary overloads callable
        // on this type.
        void Claim(const UnitCardRewardAmount& reward) override;
        // Picks an unlocked card of the rarity (else of the highest lower rarity, else any) among
        // the listed factions; null, logged, when none is left.
        std::shared_ptr<UnitCardRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<UnitCardRewardAmount>& amount) override;

    private:
        // Raw pointers held without ownership: nothing in this class deletes them, and both are
        // null before Initialize.
        Cards::Units::IUnitCardsPlayerDatabase* m_Database = nullptr;
        Cards::Units::IZelvanUnitCardService* m_Cards = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UnitCardRewardAmountService>()
{
    // The record lists no fields, so the asset carries no designer data of its own.
    return Record<Scripts::Runtime::Rewards::UnitCardRewardAmountService>("UnitCardRewardAmountService");
}

/*
 * Turns an open hero amount into one for a concrete hero and grants it to the player.
 * CardRewardAmountService links to this asset and passes it card amounts of the hero kind. The
 * player's heroes and the hero card service are held as plain pointers, so initialization comes
 * before any other use.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/HeroRewardAmount.h"
#include <memory>

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Cards
{
    class IHeroCardsService;
}
namespace Scripts::Runtime::Rewards
{
    // Completes and grants hero amounts.
    class HeroRewardService final
        : public Engine::DataAssetOf<
              HeroRewardService,
              Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<HeroRewardAmount>>,
          public Boothstrap::IInitializableContext
    {
        using Service = Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountService<HeroRewardAmount>;

    public:
        ENGINE_DECLARE_BASES(HeroRewardService, Service, Boothstrap::IInitializableContext);

        using Service::Claim;
        using Service::GenerateIfNecessary;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Takes a reference while GenerateIfNecessary may return null, so a caller must check that
        // result before claiming it.
        void Claim(const HeroRewardAmount& reward) override;
        // Picks an unlocked hero of the rarity, else any unlocked hero; null without one.
        std::shared_ptr<HeroRewardAmount> GenerateIfNecessary(const std::shared_ptr<HeroRewardAmount>& amount) override;

    private:
        // Both pointers start null and are not owned; DeInitialize leaves them as they are.
        Player::IPlayerHeroes* m_Heroes = nullptr;
        ::Scripts::Cards::IHeroCardsService* m_HeroCards = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::HeroRewardService>()
{
    // Only the type name is described: the two service pointers are runtime state and not part of
    // the asset's data.
    return Record<Scripts::Runtime::Rewards::HeroRewardService>("HeroRewardService");
}

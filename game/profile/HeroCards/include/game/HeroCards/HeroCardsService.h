#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IHeroCardsService.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Cards
{
    class HeroesSettingCollection;

    // The hero card catalogue over the heroes of the hero settings (registry row "Heroes").
    class HeroCardsService final : public IHeroCardsService, public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroCardsService, IHeroCardsService, Runtime::Boothstrap::IInitializableContext);

        // The player's heroes may join the container after this service; until they do, no hero
        // counts as owned. Without a root configuration no hero unlocks by arena or competition.
        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void Initialize(const Runtime::Configuration::IZelvanConfiguration& configuration,
                        const Runtime::Arena::IBattleProgressService& progress,
                        Runtime::Player::IPlayerHeroes* playerHeroes, const HeroesSettingCollection& heroes,
                        Runtime::RemoteConfig::IZelvanRemoteConfigService* remoteConfig = nullptr);
        void DeInitialize() override {}

        const std::vector<HeroCardReference>& GetAll() const override { return m_Heroes; }
        std::vector<HeroCardReference> GetUnlockedCards() override;
        std::vector<std::shared_ptr<UnOwnedZelvanCard>> GetUnOwnedCards(
            Runtime::Player::IPlayerHeroes& playerHeroes) override;

        // A hero not owned as the player would get it: level 1 at its starting rank, its
        // abilities up to its top rank at level 1, and where it unlocks.
        std::shared_ptr<UnOwnedZelvanCard> ConstructUnOwned(
            const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero>& card) const;

    private:
        void Setup(const Runtime::Configuration::IZelvanConfiguration* configuration,
                   const Runtime::Arena::IBattleProgressService& progress, Runtime::Player::IPlayerHeroes* playerHeroes,
                   const HeroesSettingCollection* heroes,
                   Runtime::RemoteConfig::IZelvanRemoteConfigService* remoteConfig);

        std::vector<HeroCardReference> m_Heroes;
        const Runtime::Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        const Runtime::Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        // Kept for the remote tuning of hero cards; not read yet.
        Runtime::RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
    };
} // namespace Scripts::Cards

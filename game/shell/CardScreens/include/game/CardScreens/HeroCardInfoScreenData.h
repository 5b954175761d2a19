#pragma once

#include "game/CardScreens/CardInfoScreenData.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::CardScreens
{
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;

    // Told by the hero card popup after the player changed the hero it shows.
    class IHeroCardInfoListener
    {
    public:
        virtual ~IHeroCardInfoListener() = default;
        // Stat numbers: 1 attack, 2 defense, 3 luck, 4 leadership, 5 magic.
        virtual void OnStatAdd(IPlayerHero* hero, int stat) = 0;
        // Also after a refused rank-up: the list redraws the card either way.
        virtual void OnHeroUpgraded(IPlayerHero* hero) = 0;
    };

    // A list of heroes that the hero card popup pages through: the hero at a paging position,
    // or none.
    class IHeroNavigationHandler
    {
    public:
        virtual ~IHeroNavigationHandler() = default;
        virtual IPlayerHero* OnIndexChanged(int index) = 0;
    };

    // The hero the hero card popup shows, and who hears of its changes. Paging asks
    // HeroNavigationListener; the unit list's NavigationListener stays unset.
    struct HeroCardInfoScreenData : CardScreenNavigationData
    {
        IPlayerHero* Hero = nullptr;
        // Both live as long as the screen that opened the popup, which stays on the stack.
        IHeroNavigationHandler* HeroNavigationListener = nullptr;
        IHeroCardInfoListener* CardInfoListener = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens

#pragma once

#include "game/Combat/IUnitTemplate.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <memory>
#include <optional>

namespace Scripts::Runtime::CardScreens
{
    // A list that a card popup pages through: it answers the card at a paging position, or
    // none when no card has it.
    class INavigationIndexChangedHandler
    {
    public:
        virtual ~INavigationIndexChangedHandler() = default;
        virtual std::optional<Scripts::Runtime::Player::ArmyStackCard> OnIndexChanged(int index) = 0;
    };

    // How a card popup pages: from which position, over how many cards, asking whom.
    struct CardScreenNavigationData
    {
        bool SetNavigation = false;
        int CardIndex = 0;
        int CardsCount = 0;
        // Lives as long as the screen that opened the popup, which stays on the stack.
        INavigationIndexChangedHandler* NavigationListener = nullptr;
    };

    // The card a card popup shows: an owned army stack, or a unit not owned yet by its template
    // and the card it would be.
    struct CardInfoScreenData : CardScreenNavigationData
    {
        std::optional<Scripts::Runtime::Player::ArmyStackCard> ArmyStackCard;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> UnitTemplate;
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> HeroUnitCard;
    };
} // namespace Scripts::Runtime::CardScreens

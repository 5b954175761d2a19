#pragma once

#include "game/Combat/IUnitTemplate.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <memory>
#include <optional>
#include <variant>

namespace Scripts::Runtime::CardScreens
{
    class HeroSpellCardPrefab;

    // What a list hands a card popup at a paging position: an army stack, an owned spell card, a
    // spell card's view (its card is shown) or a spell card not owned; the first when none.
    using CardNavigationItem =
        std::variant<std::monostate, Scripts::Runtime::Player::ArmyStackCard, std::shared_ptr<Spells::ZelvanSpellCard>,
                     HeroSpellCardPrefab*, std::shared_ptr<Scripts::Cards::Spells::SpellCard>>;

    // A list that a card popup pages through: it answers the card at a paging position, or
    // none when no card has it.
    class INavigationIndexChangedHandler
    {
    public:
        virtual ~INavigationIndexChangedHandler() = default;
        virtual CardNavigationItem OnIndexChanged(int index) = 0;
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

    // The card a card popup shows: an owned army stack, a unit not owned yet by its template
    // and the card it would be, an owned spell card or a spell card definition.
    struct CardInfoScreenData : CardScreenNavigationData
    {
        std::optional<Scripts::Runtime::Player::ArmyStackCard> ArmyStackCard;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> UnitTemplate;
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> HeroUnitCard;
        std::shared_ptr<Spells::ZelvanSpellCard> ZelvanSpellCard;
        std::shared_ptr<Scripts::Cards::Spells::SpellCard> SpellCard;
    };
} // namespace Scripts::Runtime::CardScreens

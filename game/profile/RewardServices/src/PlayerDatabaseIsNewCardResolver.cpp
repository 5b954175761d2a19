/*
 * Decides whether a card counts as new for the player by looking it up in the store that matches
 * its concrete type: heroes, units or spells. Initialize fetches the three stores, and any of them
 * may be absent. A card whose store is absent counts as new, while a null card or one of another
 * type does not.
 */
#include "game/RewardServices/PlayerDatabaseIsNewCardResolver.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

namespace Scripts::Runtime::Rewards
{
    void PlayerDatabaseIsNewCardResolver::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Spells = locator.Get<Spells::ISpellCardsPlayerDatabase>();
        m_Units = locator.Get<Cards::Units::IUnitCardsPlayerDatabase>();
        m_Heroes = locator.Get<Player::IPlayerHeroes>();
    }

    bool PlayerDatabaseIsNewCardResolver::IsNew(const ::Scripts::Cards::GameCard* card)
    {
        if (card == nullptr)
            return false;
        if (const auto* hero = dynamic_cast<const External_Assets::HexCombat::Scripts::Core::Players::Hero*>(card))
        {
            // TryToGetHero needs somewhere to put the hero it finds; only its yes or no matters
            // here.
            std::shared_ptr<::Scripts::Cards::CardsPlayerHero> owned;
            return m_Heroes == nullptr || !m_Heroes->TryToGetHero(*hero, owned);
        }
        if (dynamic_cast<const ::Scripts::Cards::UnitCard*>(card) != nullptr)
            return m_Units == nullptr || !m_Units->IsInDatabase(card->Id());
        if (dynamic_cast<const ::Scripts::Cards::Spells::SpellCard*>(card) != nullptr)
            return m_Spells == nullptr || !m_Spells->IsInDatabase(card->Id());
        return false;
    }
} // namespace Scripts::Runtime::Rewards

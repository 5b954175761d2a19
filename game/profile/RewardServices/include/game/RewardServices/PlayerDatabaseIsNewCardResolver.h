#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/IIsNewCardResolver.h"

namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
}

namespace Scripts::Runtime::Spells
{
    class ISpellCardsPlayerDatabase;
}

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Rewards
{
    // A card is new when the player's database of its kind does not hold it.
    class PlayerDatabaseIsNewCardResolver final : public IIsNewCardResolver, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PlayerDatabaseIsNewCardResolver, IIsNewCardResolver, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // False for no card and a card of no kind.
        bool IsNew(const ::Scripts::Cards::GameCard* card) override;

    private:
        Spells::ISpellCardsPlayerDatabase* m_Spells = nullptr;
        Cards::Units::IUnitCardsPlayerDatabase* m_Units = nullptr;
        Player::IPlayerHeroes* m_Heroes = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

/*
 * Opens card details through an interface, so callers need not include the popup itself; the
 * screen holder arrives with each call and the class adds no fields.
 */
#pragma once

#include "game/Screens/ICardInfoPopupOpener.h"

namespace Scripts::Runtime::CardScreens
{
    // The shop item popup's way to the card popup.
    class CardInfoPopupOpener final : public Screens::ICardInfoPopupOpener
    {
    public:
        ENGINE_DECLARE_BASES(CardInfoPopupOpener, Screens::ICardInfoPopupOpener);

        // Takes the template beside the card, the same pair CardInfoScreenData holds for a unit
        // without an army stack.
        void ShowUnitCard(Korvel::Framework::Screens::IScreenHolder& holder,
                          std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> unitTemplate,
                          std::shared_ptr<Cards::Units::ZelvanUnitCard> card) override;
        void ShowSpellCard(Korvel::Framework::Screens::IScreenHolder& holder,
                           std::shared_ptr<Spells::ZelvanSpellCard> card) override;
    };
} // namespace Scripts::Runtime::CardScreens

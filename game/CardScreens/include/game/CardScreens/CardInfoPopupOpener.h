/*
 * Implements the shop's card popup interface on the card screens' side, so that shop code can ask
 * for a unit or spell card through the interface alone.
 */
#pragma once

#include "game/ShopUI/ICardInfoPopupOpener.h"

namespace Scripts::Runtime::CardScreens
{
    // The shop item popup's way to the card popup.
    class CardInfoPopupOpener final : public ::Scripts::UI::Shop::ICardInfoPopupOpener
    {
    public:
        ENGINE_DECLARE_BASES(CardInfoPopupOpener, ::Scripts::UI::Shop::ICardInfoPopupOpener);

        // The caller supplies the screen holder by reference, and the template and card as shared
        // pointers, so the callee shares ownership of both.
        void ShowUnitCard(Korvel::Framework::Screens::IScreenHolder& holder,
                          std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> unitTemplate,
                          std::shared_ptr<Cards::Units::ZelvanUnitCard> card) override;
        void ShowSpellCard(Korvel::Framework::Screens::IScreenHolder& holder,
                           std::shared_ptr<Spells::ZelvanSpellCard> card) override;
    };
} // namespace Scripts::Runtime::CardScreens

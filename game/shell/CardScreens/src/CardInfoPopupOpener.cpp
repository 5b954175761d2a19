/*
 * Packs a card into CardInfoScreenData and asks the holder to show the popup; the fields that are
 * filled decide which page appears.
 */
#include "game/CardScreens/CardInfoPopupOpener.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/CardScreens/CardInfoPopup.h"

namespace Scripts::Runtime::CardScreens
{
    // ArmyStackCard stays empty, so the popup treats the unit as not owned and shows its notice.
    void CardInfoPopupOpener::ShowUnitCard(
        Korvel::Framework::Screens::IScreenHolder& holder,
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> unitTemplate,
        std::shared_ptr<Cards::Units::ZelvanUnitCard> card)
    {
        CardInfoScreenData data;
        data.UnitTemplate = std::move(unitTemplate);
        data.HeroUnitCard = std::move(card);
        holder.Show(Screens::CardInfoPopup::ID, std::move(data), true);
    }

    // The card must not be null, or the popup falls back to its unit page.
    void CardInfoPopupOpener::ShowSpellCard(Korvel::Framework::Screens::IScreenHolder& holder,
                                            std::shared_ptr<Spells::ZelvanSpellCard> card)
    {
        CardInfoScreenData data;
        data.ZelvanSpellCard = std::move(card);
        holder.Show(Screens::CardInfoPopup::ID, std::move(data), true);
    }
} // namespace Scripts::Runtime::CardScreens

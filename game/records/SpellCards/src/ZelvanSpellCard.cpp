/*
 * Works out how many copies an owned spell card can still take, asking the service for the copies
 * its top level needs.
 */
#include "game/SpellCards/ZelvanSpellCard.h"

#include "game/SpellCards/IZelvanSpellCardService.h"

#include <algorithm>

namespace Scripts::Runtime::Spells
{
    int32_t ZelvanSpellCard::GetMaxCards(IZelvanSpellCardService& service) const
    {
        const int32_t top = UpgradeDetails() != nullptr ? UpgradeDetails()->MaxLevel() : 0;
        return service.GetCardsNeededForLevel(*this, top);
    }

    int32_t ZelvanSpellCard::GetRemainingCards(IZelvanSpellCardService& service) const
    {
        return std::max(0, GetMaxCards(service) - CurrentStats()->Count());
    }

    bool ZelvanSpellCard::TestAdd(IZelvanSpellCardService& service, const int32_t& count, int32_t& rest) const
    {
        rest = 0;
        const int32_t next = UpgradeDetails() != nullptr ? UpgradeDetails()->CardsNeededForNextLevel() : 0;
        if (count + CurrentStats()->Count() < next || IsFullyUpgraded())
            return true;
        // If the top level takes 50 copies, the next 40 and 30 are owned, adding 25 gives rest 5
        // and false. Adding 15 gives rest -5 and true: rest is negative while room is left.
        rest = count - GetRemainingCards(service);
        return rest < 1;
    }
} // namespace Scripts::Runtime::Spells

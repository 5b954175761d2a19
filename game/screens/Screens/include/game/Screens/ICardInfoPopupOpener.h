#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitTemplate;
}
namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}
namespace Scripts::Runtime::Cards::Units
{
    class ZelvanUnitCard;
}
namespace Scripts::Runtime::Spells
{
    class ZelvanSpellCard;
}

namespace Scripts::Runtime::Screens
{
    // Opens the card popup, which lives with the card screens above, for a card shown by a
    // widget below them (the shop item popup's card offer).
    class ICardInfoPopupOpener : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICardInfoPopupOpener, Korvel::Framework::Core::IService);

        // Each shows the popup on top of the holder's stack.
        virtual void ShowUnitCard(
            Korvel::Framework::Screens::IScreenHolder& holder,
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> unitTemplate,
            std::shared_ptr<Cards::Units::ZelvanUnitCard> card) = 0;
        virtual void ShowSpellCard(Korvel::Framework::Screens::IScreenHolder& holder,
                                   std::shared_ptr<Spells::ZelvanSpellCard> card) = 0;
    };
} // namespace Scripts::Runtime::Screens

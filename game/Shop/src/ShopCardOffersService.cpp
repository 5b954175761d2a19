/*
 * Holds a card offers definition and reports through StandIns what would be done with it, without
 * starting an offer.
 */
#include "game/Shop/ShopCardOffersService.h"

#include "game/BoothstrapCore/StandIns.h"
#include "game/Shop/ShopCardOffersDefinition.h"

namespace Scripts::Runtime::Shop
{
    namespace
    {
        std::string NameOf(const Settings::ShopCardOffersDefinition* definition)
        {
            // The definition may be null; the messages then say "(none)" in place of a quoted
            // name.
            return definition != nullptr ? "'" + definition->GetName() + "'" : "(none)";
        }
    } // namespace

    ShopCardOffersService::ShopCardOffersService(std::shared_ptr<const Settings::ShopCardOffersDefinition> definition)
        : m_Definition(std::move(definition))
    {
        // The name is read from m_Definition because the parameter has been moved from and is
        // empty by now.
        Boothstrap::StandIns::Say("shop card offers", "the real service would offer the cards of the definition " +
                                                          NameOf(m_Definition.get()) +
                                                          " once the player's arena unlocks them");
    }

    bool ShopCardOffersService::TryToInit()
    {
        Boothstrap::StandIns::Say("shop card offers", "the real service would try to start the offers of " +
                                                          NameOf(m_Definition.get()) + "; none start yet");
        // False whatever the definition, since nothing was started.
        return false;
    }

    std::shared_ptr<ShopCardOffersService> ShopCardOffersDefinitionExtension::GetService(
        std::shared_ptr<const Settings::ShopCardOffersDefinition> definition)
    {
        return std::make_shared<ShopCardOffersService>(std::move(definition));
    }
} // namespace Scripts::Runtime::Shop

/*
 * Registers the item detail popup's template and the special offer views under their addresses, so
 * call it before any of them is requested by address.
 */
#include "game/ShopUI/ShopUIContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/SpecialOfferViews.h"

namespace Scripts::UI::Shop
{
    void RegisterShopUIContent()
    {
        Engine::TemplateRegistry::Register(SchopItemDetailPopup::TemplateAddress, &SchopItemDetailPopup::BuildTemplate,
                                           true);
        Templates::RegisterSpecialOfferViews();
    }
} // namespace Scripts::UI::Shop

/*
 * Registers the detail popup's builder under its template address, then the special offer and
 * video offer views; this must run before those templates are looked up.
 */
#include "game/ShopUI/ShopUIContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/SpecialOfferViews.h"
#include "game/ShopUI/VideoOfferView.h"

namespace Scripts::UI::Shop
{
    void RegisterShopUIContent()
    {
        Engine::TemplateRegistry::Register(SchopItemDetailPopup::TemplateAddress, &SchopItemDetailPopup::BuildTemplate,
                                           true);
        Templates::RegisterSpecialOfferViews();
        Templates::RegisterVideoOfferView();
    }
} // namespace Scripts::UI::Shop

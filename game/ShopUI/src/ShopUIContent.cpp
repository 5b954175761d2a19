#include "game/ShopUI/ShopUIContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

namespace Scripts::UI::Shop
{
    void RegisterShopUIContent()
    {
        Engine::TemplateRegistry::Register(SchopItemDetailPopup::TemplateAddress, &SchopItemDetailPopup::BuildTemplate,
                                           true);
    }
} // namespace Scripts::UI::Shop

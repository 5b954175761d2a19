#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Interaction/MapInteractableObject.h"

#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // A VIP gate's price and the map objects behind it; an object may be gone.
    struct VipGatePopupData
    {
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Cost;
        std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>> Content;
    };

    // A premium zone's price, the map objects in it and the unit cards it offers.
    struct PremiumGatePopupData
    {
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Cost;
        std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>> Content;
        std::vector<Engine::AssetRef> Units;
        bool IsHighVariant = false;
    };
} // namespace Scripts::Runtime::Screens::Popups

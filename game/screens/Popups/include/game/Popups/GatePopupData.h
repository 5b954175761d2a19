#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "framework/Currencies/CurrencyChange.h"

#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // A VIP gate's price and the map objects behind it.
    struct VipGatePopupData
    {
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Cost;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Content;
    };

    // A premium zone's price, the map objects in it and the unit cards it offers.
    struct PremiumGatePopupData
    {
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Cost;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Content;
        std::vector<Engine::AssetRef> Units;
        bool IsHighVariant = false;
    };
} // namespace Scripts::Runtime::Screens::Popups

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SpecialOffers/SpecialOffer.h"

namespace Scripts::Runtime::Shop
{
    // The chest of an offer whose product is a chest with currencies: its icon and name.
    class ZelvanSpecialOfferPrefab : public Engine::Behaviour<ZelvanSpecialOfferPrefab>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> chestImage;
        Engine::ObjectRef<Engine::UI::Text> ChestName;

        // Any other kind of product shows nothing.
        void Show(Korvel::Framework::Shop::SpecialOffers::SpecialOffer& offer);
    };
} // namespace Scripts::Runtime::Shop

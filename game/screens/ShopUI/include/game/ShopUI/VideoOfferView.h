#pragma once

#include "engine/core/SceneObject.h"

// The sample video offer view: filed as a view asset that video offers name.
namespace Scripts::UI::Shop::Templates
{
    inline constexpr const char* VideoOfferViewAddress = "ui/offers/VideoOffer";
    inline constexpr const char* VideoOfferIntroClip = "video/OfferIntro";
    inline constexpr const char* VideoOfferLoopClip = "video/OfferLoop";

    // Background, name and countdown over the loop picture with the intro picture in front of it
    // (each a plain card until a video plays), the rewards panel with the offer's currencies, and
    // a buy button that shows the price.
    Engine::SceneObject* BuildVideoOfferView();
    void RegisterVideoOfferView();
} // namespace Scripts::UI::Shop::Templates

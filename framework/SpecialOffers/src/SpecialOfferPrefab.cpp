/*
 * Fills a view with an offer's name and picture, and passes a click on with the product the view
 * supplies through GetProduct. Labels and images that are not set are skipped.
 */
#include "framework/SpecialOffers/SpecialOfferPrefab.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/SpecialOffers/SpecialOffer.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    void SpecialOfferPrefab::Show(ISpecialOffer& offer)
    {
        if (Engine::UI::Text* name = NameLabel.Get())
            name->SetText(offer.Name());
        const std::shared_ptr<Engine::Render::Sprite> sprite = OfferSprite(offer);
        for (const auto& graphic : Graphics)
        {
            Engine::UI::Image* image = graphic.Get();
            if (image == nullptr)
                continue;
            // Without a picture the image keeps the sprite it has, but the hook below still runs
            // for it.
            if (sprite != nullptr)
                image->SetSprite(sprite);
            OnGraphicsSet(*image, offer);
        }
    }

    void SpecialOfferPrefab::OnOfferClick()
    {
        OnSpecialOfferClick.Invoke(GetProduct());
    }

    void SpecialOfferPrefab::OnGraphicsSet(Engine::UI::Image&, ISpecialOffer&) {}

    std::shared_ptr<Engine::Render::Sprite> SpecialOfferPrefab::OfferSprite(const ISpecialOffer& offer)
    {
        // Only a SpecialOffer carries a graphic reference. Other offers, and a reference whose
        // asset is not a sprite asset, give no picture.
        const auto* ours = dynamic_cast<const SpecialOffer*>(&offer);
        if (ours == nullptr)
            return nullptr;
        const auto asset = std::dynamic_pointer_cast<Engine::SpriteAsset>(ours->GraphicReference().Asset());
        return asset != nullptr ? asset->Sprite() : nullptr;
    }
} // namespace Korvel::Framework::Shop::SpecialOffers

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"

#include <memory>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::Shop::SpecialOffers
{
    // The base of every offer view: it shows the offer's name and picture and asks, on a click,
    // for the product the view sells. A template places the view and runs its countdown label.
    class SpecialOfferPrefab : public Engine::Component
    {
    public:
        using ClickEvent = Engine::Event<IGameProduct*>;

        // The product the view wants bought.
        ClickEvent OnSpecialOfferClick;
        // Written by the template, not by the view.
        Engine::ObjectRef<Engine::UI::Text> RemainingTimeLabel;
        Engine::ObjectRef<Engine::UI::Text> NameLabel;
        std::vector<Engine::ObjectRef<Engine::UI::Image>> Graphics;

        virtual void Show(ISpecialOffer& offer);
        virtual void OnOfferClick();
        // Called for each picture image after the offer's own sprite was set (or not).
        virtual void OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer);
        // The product a click on this view buys.
        virtual IGameProduct* GetProduct() = 0;

        // The offer's picture when it is already loaded; null otherwise.
        static std::shared_ptr<Engine::Render::Sprite> OfferSprite(const ISpecialOffer& offer);

    protected:
        SpecialOfferPrefab() = default;
        // A copy starts without the original's listeners.
        SpecialOfferPrefab(const SpecialOfferPrefab& other)
            : Component(other), RemainingTimeLabel(other.RemainingTimeLabel), NameLabel(other.NameLabel),
              Graphics(other.Graphics)
        {
        }
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

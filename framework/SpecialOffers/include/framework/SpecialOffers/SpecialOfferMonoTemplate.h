#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/SpecialOffers/SpecialOfferPrefab.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::Shop::SpecialOffers
{
    using SpecialOfferEventHandler = Engine::Event<const void*, const std::shared_ptr<ISpecialOffer>&>;

    // Shows one offer: it places the offer's own view asset (or uses the view already inside
    // it), keeps the countdown label running and turns a click on the view into "clicked" and,
    // once the product is bought, "bought". It buys nothing itself.
    class SpecialOfferMonoTemplate : public Engine::Behaviour<SpecialOfferMonoTemplate>
    {
    public:
        // Where a loaded view is placed and a built-in one is looked for.
        Engine::ObjectRef<Engine::SceneObject> OfferViewParent;
        SpecialOfferEventHandler _OnProductClick;
        SpecialOfferEventHandler _OnProductBought;

        SpecialOfferMonoTemplate() = default;
        // A copy starts with no offer, no view and no listeners.
        SpecialOfferMonoTemplate(const SpecialOfferMonoTemplate& other)
            : Behaviour(other), OfferViewParent(other.OfferViewParent)
        {
        }

        // Shows the offer. A failed load of its view asset ends with that error and leaves the
        // template without a view. When a later call overlaps, the later one wins.
        Engine::Task<> SetOffer(std::shared_ptr<ISpecialOffer> offer);

        // Bound to the view's click.
        void OfferClick(IGameProduct* product);
        // Raises the click without binding a product; for a button of the template itself.
        void Click();
        void ProductBought(const GameProductEventArgs& e);
        void BuyFailed(const GameProductEventArgs& e);
        void RemoveHandlers(IGameProduct* product);

        SpecialOfferPrefab* OfferView() const { return m_OfferView->Get(); }
        const std::shared_ptr<ISpecialOffer>& Offer() const { return *m_offer; }

    protected:
        // The view asset the offer names, or null when it names none (the view inside the
        // template shows it then).
        virtual const Engine::AssetRef* ViewAssetOf(const ISpecialOffer& offer) const;

        void Update() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        void BindView(SpecialOfferPrefab* view);
        void UnbindView();

        Engine::Transient<Engine::ObjectRef<SpecialOfferPrefab>> m_OfferView;
        Engine::Transient<std::shared_ptr<ISpecialOffer>> m_offer;
        // Counts the shows, so that a show whose load ends after a later one began steps aside.
        Engine::Transient<uint64_t> m_ShowCount{0};
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

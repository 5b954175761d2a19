#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"

#include <memory>

namespace Scripts::Runtime::Shop
{
    using SpecialOfferViewEvent =
        Engine::Event<const void*, const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>&>;

    // One offer in an offer list; its button and its product's purchase are passed to the list.
    class ZelvanSpecialOfferMonoTemplate : public Engine::Behaviour<ZelvanSpecialOfferMonoTemplate>
    {
    public:
        SpecialOfferViewEvent OnClick;
        SpecialOfferViewEvent OnBought;

        virtual void Setup(std::shared_ptr<ISpecialOfferWithPrefab> offer);
        const std::shared_ptr<ISpecialOfferWithPrefab>& CurrentOffer() const { return *m_Offer; }

        // Bound to the view's button.
        void Click();

        ZelvanSpecialOfferMonoTemplate() = default;
        ZelvanSpecialOfferMonoTemplate(const ZelvanSpecialOfferMonoTemplate& other) : Behaviour(other) {}

    protected:
        void OnDestroy() override;

    private:
        void ProductBought(const Korvel::Framework::Shop::GameProductEventArgs& args);
        void Unsubscribe();

        Engine::Transient<std::shared_ptr<ISpecialOfferWithPrefab>> m_Offer;
    };

    // The offers with a view of their own, one view each, with the views' clicks and purchases
    // raised as the list's.
    class ZelvanSpecialOfferPanel
        : public Engine::Behaviour<ZelvanSpecialOfferPanel,
                                   Korvel::Framework::Components::Panels::GenericItemPanel<
                                       std::shared_ptr<ISpecialOfferWithPrefab>, ZelvanSpecialOfferMonoTemplate>>
    {
    public:
        SpecialOfferViewEvent OnProductClick;
        SpecialOfferViewEvent OnProductBought;

        ZelvanSpecialOfferPanel() = default;
        ZelvanSpecialOfferPanel(const ZelvanSpecialOfferPanel& other) : Behaviour(other) {}

        // Deactivates and destroys the views.
        void Clear() override;
        // Destroys the view of that offer, when there is one.
        void Remove(const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer);
        std::vector<ZelvanSpecialOfferMonoTemplate*> Views() const;

    protected:
        void SetupPrefab(const std::shared_ptr<ISpecialOfferWithPrefab>& offer,
                         ZelvanSpecialOfferMonoTemplate* view) override;

    private:
        void ViewClick(const void* sender,
                       const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer);
        void ViewBought(const void* sender,
                        const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer);
    };
} // namespace Scripts::Runtime::Shop

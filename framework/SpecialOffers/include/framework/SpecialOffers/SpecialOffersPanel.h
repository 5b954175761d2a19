#pragma once

#include "engine/core/Component.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"

#include <memory>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A row of offer templates, one per offer; their clicks reach the panel's listeners with the
    // panel as sender.
    class SpecialOffersPanel
        : public Engine::Behaviour<SpecialOffersPanel, Components::Panels::GenericItemPanel<
                                                           std::shared_ptr<ISpecialOffer>, SpecialOfferMonoTemplate>>
    {
    public:
        SpecialOfferEventHandler OnProductClick;
        SpecialOfferEventHandler OnProductBought;

        SpecialOffersPanel() = default;
        SpecialOffersPanel(const SpecialOffersPanel& other) : Behaviour(other) {}

    protected:
        void SetupPrefab(const std::shared_ptr<ISpecialOffer>& offer, SpecialOfferMonoTemplate* prefab) override;

    private:
        void ForwardClick(const void* sender, const std::shared_ptr<ISpecialOffer>& offer);
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

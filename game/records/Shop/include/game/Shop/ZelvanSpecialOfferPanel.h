#pragma once

#include "engine/core/Component.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    using SpecialOfferViewEvent = Korvel::Framework::Shop::SpecialOffers::SpecialOfferEventHandler;

    // A row of the game's offer templates, one per offer. The panel's listeners are bound to each
    // template directly, so they hear the template as sender.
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

        // Hides the templates at once, then destroys them.
        void Clear() override;
        // Destroys the first template showing an offer of that id, when there is one.
        void Remove(const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer);
        // The templates still alive, in order.
        std::vector<ZelvanSpecialOfferMonoTemplate*> Views() const;

    protected:
        void SetupPrefab(const std::shared_ptr<ISpecialOfferWithPrefab>& offer,
                         ZelvanSpecialOfferMonoTemplate* view) override;
        void OnDestroy() override;
    };
} // namespace Scripts::Runtime::Shop

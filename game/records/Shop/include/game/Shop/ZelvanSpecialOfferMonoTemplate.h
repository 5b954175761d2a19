#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Shop
{
    // The game's offer template: an offer with a view asset of its own is shown by that view,
    // any other by the view inside the template. It keeps the id of the offer it shows.
    class ZelvanSpecialOfferMonoTemplate
        : public Engine::Behaviour<ZelvanSpecialOfferMonoTemplate,
                                   Korvel::Framework::Shop::SpecialOffers::SpecialOfferMonoTemplate>
    {
    public:
        // A label for the offer's id, for designers; the game leaves it as it is.
        Engine::ObjectRef<Engine::UI::Text> OfferIdDebugText;
        Engine::ObjectRef<Engine::SceneObject> OfferIdDebugObject;

        ZelvanSpecialOfferMonoTemplate() = default;
        ZelvanSpecialOfferMonoTemplate(const ZelvanSpecialOfferMonoTemplate& other) = default;

        const std::string& OfferId() const { return *m_OfferId; }
        void SetOfferId(std::string id) { m_OfferId = std::move(id); }
        const std::shared_ptr<ISpecialOfferWithPrefab>& CurrentOffer() const { return *m_CurrentOffer; }
        void SetCurrentOffer(std::shared_ptr<ISpecialOfferWithPrefab> offer) { m_CurrentOffer = std::move(offer); }

    protected:
        const Engine::AssetRef* ViewAssetOf(
            const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer) const override;

    private:
        Engine::Transient<std::string> m_OfferId;
        Engine::Transient<std::shared_ptr<ISpecialOfferWithPrefab>> m_CurrentOffer;
    };
} // namespace Scripts::Runtime::Shop

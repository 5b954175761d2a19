/*
 * Manages the row of special offer views in a panel. SetupPrefab ties a view to its offer and
 * copies the panel's click and purchase listeners onto it, and OnDestroy takes them off again. The
 * instance list holds object references that can go null when a view is destroyed, so the loops
 * check each one before use.
 */
#include "game/Shop/ZelvanSpecialOfferPanel.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    void ZelvanSpecialOfferPanel::SetupPrefab(const std::shared_ptr<ISpecialOfferWithPrefab>& offer,
                                              ZelvanSpecialOfferMonoTemplate* view)
    {
        view->SetOffer(offer).Forget();
        view->SetCurrentOffer(offer);
        // A missing offer gives an empty id. Remove later finds the view by this id.
        view->SetOfferId(offer != nullptr ? offer->Id() : std::string());
        // The panel's listeners as they are now: the row is rebuilt for later ones.
        view->_OnProductClick.AddListenersOf(OnProductClick);
        view->_OnProductBought.AddListenersOf(OnProductBought);
        if (Engine::SceneObject* debug = view->OfferIdDebugObject.Get())
            debug->SetActive(false);
    }

    void ZelvanSpecialOfferPanel::Clear()
    {
        // Views still alive are hidden before the base class clears the row.
        for (auto& view : *m_Instances)
            if (ZelvanSpecialOfferMonoTemplate* alive = view.Get())
                alive->Owner()->SetActive(false);
        Behaviour::Clear();
    }

    void ZelvanSpecialOfferPanel::Remove(const ISpecialOffer& offer)
    {
        auto& views = *m_Instances;
        const std::string id = offer.Id();
        // Matches by id, not by object, and takes the first live view that fits; an unknown offer
        // changes nothing.
        auto found = std::find_if(views.begin(), views.end(),
                                  [&](const Engine::ObjectRef<ZelvanSpecialOfferMonoTemplate>& view)
                                  { return view.Get() != nullptr && view->OfferId() == id; });
        if (found == views.end())
            return;
        // Fetched before the erase, which invalidates the iterator.
        ZelvanSpecialOfferMonoTemplate* view = found->Get();
        views.erase(found);
        view->Owner()->SetActive(false);
        Engine::Destroy(view->Owner());
    }

    std::vector<ZelvanSpecialOfferMonoTemplate*> ZelvanSpecialOfferPanel::Views() const
    {
        std::vector<ZelvanSpecialOfferMonoTemplate*> views;
        // Destroyed views are skipped, so the result can be shorter than the instance list.
        for (const auto& view : Instances())
            if (ZelvanSpecialOfferMonoTemplate* alive = view.Get())
                views.push_back(alive);
        return views;
    }

    void ZelvanSpecialOfferPanel::OnDestroy()
    {
        // The panel's listeners leave the templates it made.
        for (const auto& view : *m_Instances)
            if (ZelvanSpecialOfferMonoTemplate* alive = view.Get())
            {
                alive->_OnProductClick.RemoveListenersOf(OnProductClick);
                alive->_OnProductBought.RemoveListenersOf(OnProductBought);
            }
    }
} // namespace Scripts::Runtime::Shop

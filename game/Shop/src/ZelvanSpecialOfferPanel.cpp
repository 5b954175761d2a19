/*
 * Links special offers to the views that show them and passes their events upwards. A view listens
 * to its offer's product and raises OnClick or OnBought with the offer; the panel listens to its
 * views and raises its own events with the same offer. SetupPrefab makes both links for a view.
 * Views are held by references that can go dead, so the panel checks them before use.
 */
#include "game/Shop/ZelvanSpecialOfferPanel.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Shop::GameProductEventArgs;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    void ZelvanSpecialOfferMonoTemplate::Setup(std::shared_ptr<ISpecialOfferWithPrefab> offer)
    {
        // Must run before m_Offer is replaced, since it finds the product to leave through the old
        // offer. Otherwise the view would go on reporting purchases of the former product.
        Unsubscribe();
        m_Offer = std::move(offer);
        if (*m_Offer != nullptr)
            if (auto* product = (*m_Offer)->GetProduct())
                product->OnProductBought.Add({this, &ZelvanSpecialOfferMonoTemplate::ProductBought});
    }

    void ZelvanSpecialOfferMonoTemplate::Click()
    {
        if (*m_Offer != nullptr)
            OnClick.Invoke(this, *m_Offer);
    }

    void ZelvanSpecialOfferMonoTemplate::OnDestroy()
    {
        // The product can outlive the view, and its event must not keep a handler into a destroyed
        // object.
        Unsubscribe();
    }

    void ZelvanSpecialOfferMonoTemplate::ProductBought(const GameProductEventArgs&)
    {
        if (*m_Offer != nullptr)
            OnBought.Invoke(this, *m_Offer);
    }

    void ZelvanSpecialOfferMonoTemplate::Unsubscribe()
    {
        if (*m_Offer != nullptr)
            if (auto* product = (*m_Offer)->GetProduct())
                product->OnProductBought.Remove({this, &ZelvanSpecialOfferMonoTemplate::ProductBought});
    }

    void ZelvanSpecialOfferPanel::Clear()
    {
        // Living views are hidden here, before the base class does its own clearing.
        for (auto& view : *m_Instances)
            if (ZelvanSpecialOfferMonoTemplate* alive = view.Get())
                alive->Owner()->SetActive(false);
        Behaviour::Clear();
    }

    void ZelvanSpecialOfferPanel::Remove(const ISpecialOffer& offer)
    {
        auto& views = *m_Instances;
        // Offers are compared by address, so an equal but separate offer object does not match.
        // Dead views are skipped.
        auto found = std::find_if(views.begin(), views.end(),
                                  [&](const Engine::ObjectRef<ZelvanSpecialOfferMonoTemplate>& view)
                                  { return view.Get() != nullptr && view->CurrentOffer().get() == &offer; });
        if (found == views.end())
            return;
        // The owner is destroyed first because erasing invalidates the iterator that leads to it.
        Engine::Destroy((*found)->Owner());
        views.erase(found);
    }

    std::vector<ZelvanSpecialOfferMonoTemplate*> ZelvanSpecialOfferPanel::Views() const
    {
        // The raw pointers are not owning and hold for as long as the views live, so fetch them
        // anew rather than keep them.
        std::vector<ZelvanSpecialOfferMonoTemplate*> views;
        for (const auto& view : Instances())
            if (ZelvanSpecialOfferMonoTemplate* alive = view.Get())
                views.push_back(alive);
        return views;
    }

    void ZelvanSpecialOfferPanel::SetupPrefab(const std::shared_ptr<ISpecialOfferWithPrefab>& offer,
                                              ZelvanSpecialOfferMonoTemplate* view)
    {
        view->Setup(offer);
        view->OnClick.Add({this, &ZelvanSpecialOfferPanel::ViewClick});
        view->OnBought.Add({this, &ZelvanSpecialOfferPanel::ViewBought});
    }

    void ZelvanSpecialOfferPanel::ViewClick(const void*, const std::shared_ptr<ISpecialOffer>& offer)
    {
        // Listeners get the panel as the sender, not the view that was clicked.
        OnProductClick.Invoke(this, offer);
    }

    void ZelvanSpecialOfferPanel::ViewBought(const void*, const std::shared_ptr<ISpecialOffer>& offer)
    {
        OnProductBought.Invoke(this, offer);
    }
} // namespace Scripts::Runtime::Shop

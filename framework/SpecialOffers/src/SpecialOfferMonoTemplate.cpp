/*
 * Shows one offer through a view, either the one already under the template or a copy of the asset
 * the offer names, and reports clicks and purchases to its own listeners. SetOffer picks and binds
 * the view; a click on it then binds the template to the clicked product until the purchase
 * succeeds or fails, or the template is disabled or destroyed. Loads take time, so a counter tells
 * an older SetOffer that a newer one has taken over.
 */
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"

#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/Helpers/DateTimeHelper.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    namespace
    {
        // The first view on the object itself or on an active descendant.
        SpecialOfferPrefab* BuiltInView(Engine::SceneObject* parent)
        {
            return parent != nullptr ? parent->GetComponentInChildren<SpecialOfferPrefab>() : nullptr;
        }
    } // namespace

    // Null selects the built-in view; a subclass overrides this to name an asset for an offer.
    const Engine::AssetRef* SpecialOfferMonoTemplate::ViewAssetOf(const ISpecialOffer&) const
    {
        return nullptr;
    }

    Engine::Task<> SpecialOfferMonoTemplate::SetOffer(std::shared_ptr<ISpecialOffer> offer)
    {
        // Kept to compare after the wait: if the counter has moved on by then, a later call owns
        // the template.
        const uint64_t show = ++*m_ShowCount;
        m_offer = offer;
        const Engine::AssetRef* viewAsset = offer != nullptr ? ViewAssetOf(*offer) : nullptr;
        if (viewAsset == nullptr)
        {
            // The same built-in view may be found again; without this it would be bound twice and
            // report each click twice.
            UnbindView();
            m_OfferView = Engine::ObjectRef<SpecialOfferPrefab>(BuiltInView(OfferViewParent.Get()));
            BindView(m_OfferView->Get());
        }
        else if (viewAsset->IsValidKey())
        {
            if (SpecialOfferPrefab* previous = m_OfferView->Get())
            {
                UnbindView();
                Engine::Destroy(previous->Owner());
            }
            // During the load there is no view, so Update writes no countdown and a load that
            // fails leaves none behind.
            m_OfferView = nullptr;
            const Engine::AssetRef reference = *viewAsset;
            auto handle = Addressables::AddressableManager::LoadAssetHandle<Engine::SceneObject>(reference);
            std::shared_ptr<Engine::SceneObject> asset;
            try
            {
                asset = co_await handle->WaitAsync();
            }
            catch (...)
            {
                // No view will hold this load, so its use is given back here before the error
                // reaches the caller.
                handle->Dispose();
                throw;
            }
            SpecialOfferPrefab* view = nullptr;
            // The template can be destroyed during the wait, so this is checked before a copy is
            // placed under its parent.
            if (asset != nullptr && !IsDestroyed())
                if (Engine::SceneObject* copy = Engine::Instantiate(asset.get(), OfferViewParent.Get()))
                    view = copy->GetComponent<SpecialOfferPrefab>();
            if (view == nullptr)
            {
                handle->Dispose();
                co_return;
            }
            // The load's use goes back with the view object, whoever destroys it.
            view->DestroyToken().Register([handle] { handle->Dispose(); });
            // A later show took over meanwhile: this view is stale.
            if (show != *m_ShowCount || IsDestroyed())
            {
                Engine::Destroy(view->Owner());
                co_return;
            }
            m_OfferView = Engine::ObjectRef<SpecialOfferPrefab>(view);
            BindView(view);
        }
        // An invalid reference keeps whatever view there is.
        if (SpecialOfferPrefab* view = m_OfferView->Get(); view != nullptr && *m_offer != nullptr)
            view->Show(**m_offer);
    }

    void SpecialOfferMonoTemplate::BindView(SpecialOfferPrefab* view)
    {
        if (view != nullptr)
            view->OnSpecialOfferClick.Add({this, &SpecialOfferMonoTemplate::OfferClick});
    }

    void SpecialOfferMonoTemplate::UnbindView()
    {
        if (SpecialOfferPrefab* view = m_OfferView->Get())
            view->OnSpecialOfferClick.Remove({this, &SpecialOfferMonoTemplate::OfferClick});
    }

    // The product is bound before the click is raised, so a listener that buys at once is still
    // heard. A null product raises the click but binds nothing.
    void SpecialOfferMonoTemplate::OfferClick(IGameProduct* product)
    {
        if (product != nullptr)
        {
            product->OnProductBought.Add({this, &SpecialOfferMonoTemplate::ProductBought});
            product->OnProductBuyFailed.Add({this, &SpecialOfferMonoTemplate::BuyFailed});
        }
        _OnProductClick.Invoke(this, *m_offer);
    }

    // Raises the click without binding to a product, so it does not lead to a purchase report by
    // itself.
    void SpecialOfferMonoTemplate::Click()
    {
        _OnProductClick.Invoke(this, *m_offer);
    }

    // After two clicks one purchase calls this twice. The first call takes both bindings off and
    // reports; the second finds none left and returns. An event without a product skips that check
    // and is reported.
    void SpecialOfferMonoTemplate::ProductBought(const GameProductEventArgs& e)
    {
        // Clicked twice, the template heard the purchase twice: it reports it once.
        if (e.Product != nullptr &&
            !e.Product->OnProductBought.Contains({this, &SpecialOfferMonoTemplate::ProductBought}))
            return;
        RemoveHandlers(e.Product);
        _OnProductBought.Invoke(this, *m_offer);
    }

    void SpecialOfferMonoTemplate::BuyFailed(const GameProductEventArgs& e)
    {
        RemoveHandlers(e.Product);
    }

    void SpecialOfferMonoTemplate::RemoveHandlers(IGameProduct* product)
    {
        if (product == nullptr)
            return;
        // Every click bound once more, so every binding goes.
        while (product->OnProductBought.Remove({this, &SpecialOfferMonoTemplate::ProductBought}))
        {
        }
        while (product->OnProductBuyFailed.Remove({this, &SpecialOfferMonoTemplate::BuyFailed}))
        {
        }
    }

    void SpecialOfferMonoTemplate::Update()
    {
        SpecialOfferPrefab* view = m_OfferView->Get();
        if (*m_offer == nullptr || view == nullptr)
            return;
        if (Engine::UI::Text* label = view->RemainingTimeLabel.Get())
            label->SetText(
                Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown((*m_offer)->RemainingTime(), true, false));
    }

    // Drops a purchase still under way, but leaves the view bound, so its clicks work once the
    // template is enabled again.
    void SpecialOfferMonoTemplate::OnDisable()
    {
        if (m_OfferView->Get() != nullptr && *m_offer != nullptr)
            RemoveHandlers((*m_offer)->GetProduct());
    }

    void SpecialOfferMonoTemplate::OnDestroy()
    {
        UnbindView();
        if (*m_offer != nullptr)
            RemoveHandlers((*m_offer)->GetProduct());
    }
} // namespace Korvel::Framework::Shop::SpecialOffers

#pragma once

#include "engine/core/Event.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/Shop/Views/GenericProductMonoTemplate.h"

#include <vector>

namespace Korvel::Framework::Shop::Views
{
    // A list of products, one view each, whose clicks, purchases and failures it raises as
    // its own with itself as sender.
    template <typename T, typename P> class ShopProductPanel : public Components::Panels::GenericItemPanel<P*, T>
    {
    public:
        std::vector<P*> Products;
        Engine::Event<const void*, P*> OnProductBought;
        Engine::Event<const void*, P*> OnProductClick;
        Engine::Event<const void*, const GameProductEventArgs&> OnProductBuyFailed;

        // Replaces the views, one per product in list order.
        void Init() { this->Create(Products); }

        // Redraws every view, in creation order.
        virtual void Refresh()
        {
            for (auto& view : this->Instances())
                if (T* alive = view.Get())
                    alive->FillDetails();
        }

    protected:
        ShopProductPanel() = default;
        ShopProductPanel(const ShopProductPanel& other)
            : Components::Panels::GenericItemPanel<P*, T>(other), Products(other.Products)
        {
        }

        void SetupPrefab(P* const& product, T* view) override
        {
            view->Init(product);
            view->_OnProductClick.Add({this, &ShopProductPanel::ProductClick});
            view->_OnProductBought.Add({this, &ShopProductPanel::ProductBought});
            view->_OnProductBoughtFailed.Add({this, &ShopProductPanel::BuyFailed});
        }

    private:
        void ProductClick(IGameProduct* product) { OnProductClick.Invoke(this, dynamic_cast<P*>(product)); }
        void ProductBought(IGameProduct* product) { OnProductBought.Invoke(this, dynamic_cast<P*>(product)); }
        void BuyFailed(const GameProductEventArgs& args) { OnProductBuyFailed.Invoke(this, args); }
    };
} // namespace Korvel::Framework::Shop::Views

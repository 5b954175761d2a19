#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/SpecialOfferPrefab.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Shop/CurrencyView.h"
#include "game/Shop/OfferPictures.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    // A fixed label of one currency, with the objects shown and hidden together with it.
    struct GameCurrencyText
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        Engine::ObjectRef<Engine::UI::Text> CurrencyText;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> AdditionalGameObjects;
    };

    // The offer view of one product: its picture and background, its price with an optional
    // crossed-out higher one, the chest, cards and currencies it gives, and a buy area whose
    // click asks for the product. Bundles use it for their cells, video offers extend it.
    class SingleProductSpecialOfferPrefab
        : public Engine::Behaviour<SingleProductSpecialOfferPrefab,
                                   Korvel::Framework::Shop::SpecialOffers::SpecialOfferPrefab>
    {
    public:
        using IGameProduct = Korvel::Framework::Shop::IGameProduct;
        using ISpecialOffer = Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

        Engine::ObjectRef<Engine::UI::Image> Background;
        std::vector<Engine::ObjectRef<Engine::UI::Image>> ChestIcon;
        Engine::ObjectRef<Engine::UI::Text> ChestName;
        std::vector<Engine::ObjectRef<Rewards::Views::RewardPrefab>> m_RewardPrefabs;
        std::vector<Engine::ObjectRef<Rewards::Views::RewardPrefab>> m_HeroRewardPrefabs;
        std::vector<GameCurrencyText> CurenciiesLabels;
        Engine::ObjectRef<Engine::UI::Text> ProductPrice;
        Engine::ObjectRef<Engine::UI::Text> OriginalProductPrice;
        float OriginalProductPriceMultiplier = 1.0f;
        Engine::ObjectRef<CurrencyView> m_CurrencyPrefab;
        Engine::ObjectRef<Engine::SceneObject> m_CurrencyContent;
        bool m_CurrencyGenerated = false;
        bool m_ExceptLabels = false;
        bool m_MultipleCards = false;

        SingleProductSpecialOfferPrefab() = default;
        SingleProductSpecialOfferPrefab(const SingleProductSpecialOfferPrefab& other) = default;

        void Show(ISpecialOffer& offer) override;
        // Binds the product the view shows and sells; a bought one shows the bought text and
        // takes no clicks.
        virtual void SetProduct(IGameProduct* product, bool isBought);
        void OnOfferClick() override;
        IGameProduct* GetProduct() override { return *m_Product; }
        void OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer) override;
        // The store's refreshed details of the product.
        void RefreshPrice(Korvel::Framework::Shop::ShopProduct& product);

        bool IsBought() const { return *m_IsBought; }
        const std::vector<Engine::ObjectRef<CurrencyView>>& GeneratedCurrencies() const { return *m_CurrencyViews; }

        // Twice the value rounded to a whole number (halves away from zero), then halved.
        static float RoundToNearestHalf(float value);

    protected:
        void OnDestroy() override;

        void SetCurrencies(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& changes);
        void SetGeneratedCurrencies(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& changes);
        void SetOriginalProductPrice(const Korvel::Framework::Shop::ShopProduct& product);
        void SetCards(IGameProduct& product);

    private:
        void StopListening();

        Engine::Transient<std::vector<Engine::ObjectRef<CurrencyView>>> m_CurrencyViews;
        Engine::Transient<IGameProduct*> m_Product{nullptr};
        Engine::Transient<bool> m_IsBought{false};
        Engine::Transient<OfferPictures> m_Pictures;
    };
} // namespace Scripts::Runtime::Shop

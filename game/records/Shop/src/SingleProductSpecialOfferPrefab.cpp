/*
 * Fills the view of an offer that sells one product: price, chest picture, reward cards, currency
 * amounts and background. Show takes the product from the offer and hands it to SetProduct, which
 * fills the parts and subscribes to the product's refresh event, so that RefreshPrice can rewrite
 * the price later. m_Product and m_IsBought tie these steps together: StopListening needs the
 * stored product to unsubscribe, and the bought flag blocks clicks and price updates. A change of
 * product therefore has to go through SetProduct, and OnDestroy has to end the subscription.
 */
#include "game/Shop/SingleProductSpecialOfferPrefab.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Store.h"
#include "engine/text/Culture.h"
#include "framework/AddressableUtils/AddressablesExtensions.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/SpecialOffers/SpecialOffer.h"
#include "game/Products/RankRewards.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Shop/EventOfferUnitCountAbGate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Shop::IGameRewardsProduct;
    using Korvel::Framework::Shop::IIAPShopProduct;
    using Korvel::Framework::Shop::IRewardChestProduct;
    using Korvel::Framework::Shop::ShopProduct;
    using Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::ISingleProductSpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferPrefab;
    using Products::IRewardUnitCardProduct;

    namespace
    {
        // A null object is accepted, so an empty slot in a label's list of extra objects does no
        // harm.
        void SetShown(Engine::SceneObject* object, bool shown)
        {
            if (object != nullptr)
                object->SetActive(shown);
        }

        // The label lookup and the filter for generated rows both compare through here, so they
        // agree on which currencies have a label.
        bool SameCurrency(const CurrencyChange& change, const Engine::AssetLink<GameCurrency>& currency)
        {
            return GameCurrency::Equals(change.Currency.Get(), currency.Get());
        }

        const char* Flag(bool value)
        {
            return value ? "True" : "False";
        }
    } // namespace

    // Runs the base class first, then fills in the product and last the background. An offer that
    // is not an ISingleProductSpecialOffer still gets its background, but SetProduct is not called
    // for it.
    void SingleProductSpecialOfferPrefab::Show(ISpecialOffer& offer)
    {
        SpecialOfferPrefab::Show(offer);
        if (auto* single = dynamic_cast<ISingleProductSpecialOffer*>(&offer))
        {
            IGameProduct* product = single->OfferProduct();
            SetProduct(product, false);
            // An offer that holds several products is also told which one this view shows.
            if (auto* multiple = dynamic_cast<IMultipleProductsSpecialOffer*>(&offer))
                multiple->ChoseProduct(product);
        }
        // The currency cell is the template that SetGeneratedCurrencies copies, so it is hidden
        // here and does not appear as an empty row of its own.
        if (CurrencyView* cell = m_CurrencyPrefab.Get())
            cell->Owner()->SetActive(false);
        if (Background.Get() == nullptr)
            return;
        // A ready sprite wins over the graphic reference; the reference is loaded when there is no
        // sprite.
        if (const auto sprite = OfferSprite(offer))
        {
            Background->SetSprite(sprite);
            return;
        }
        // The load is not awaited: Show returns at once and the background may arrive later. An
        // offer of another type, or one without a valid key, leaves the background as it is.
        if (const auto* ours = dynamic_cast<const SpecialOffer*>(&offer); ours && ours->GraphicReference().IsValidKey())
            m_Pictures->LoadBackground(Background, ours->GraphicReference(), Engine::ObjectRef<Engine::Object>(this))
                .Forget();
    }

    // Accepts null, which clears the price or shows the bought text and then stops. With a
    // product, the kinds of content are found by casting it to several interfaces, so one product
    // can fill the chest, the cards and the currencies together.
    void SingleProductSpecialOfferPrefab::SetProduct(IGameProduct* product, bool isBought)
    {
        // Has to come before m_Product is overwritten, because StopListening unsubscribes from the
        // product stored there. In the other order the old product would go on calling
        // RefreshPrice on this view.
        StopListening();
        m_IsBought = isBought;
        m_Product = product;
        const std::string productId = product != nullptr ? product->ProductId() : std::string("<null>");
        // Used for the log line below; it changes nothing in what the view shows.
        const bool isCompetition = productId.find("competition") != std::string::npos;
        auto log = LoggingConfiguration::GetLogger<SingleProductSpecialOfferPrefab>();
        log.Info("[IAP-PROG137] SingleProductOfferPrefab.SetProduct on {0} productId={1} isCompetition={2} "
                 "isBought={3} PriceString='{4}' productType={5}",
                 Engine::Platform::Store::Platform(), productId, Flag(isCompetition), Flag(isBought),
                 product != nullptr ? product->PriceString() : std::string(),
                 product != nullptr ? Engine::DemangledName(typeid(*product)) : std::string("<null>"));
        // Without a product there is nothing to price or fill.
        if (product == nullptr)
        {
            if (ProductPrice.Get() != nullptr)
                ProductPrice->SetText(isBought ? Korvel::Framework::Core::Localization::Terms::TextOrTerm("Info/Bought")
                                               : std::string());
            return;
        }

        auto* shopProduct = dynamic_cast<ShopProduct*>(product);
        if (ProductPrice.Get() != nullptr)
        {
            if (isBought)
                ProductPrice->SetText(Korvel::Framework::Core::Localization::Terms::TextOrTerm("Info/Bought"));
            else
                ProductPrice->SetText(product->PriceString());
        }
        // A bought product has no price to compare with, and Price and Currency exist on
        // ShopProduct only, so both conditions are needed.
        if (!isBought && shopProduct != nullptr)
        {
            log.Info("[IAP-PROG137] SingleProductOfferPrefab.SetProduct: ShopProduct snapshot productId={0} "
                     "Available={1} _ProductPrice='{2}' Price={3} Currency='{4}'",
                     productId, Flag(shopProduct->Available), shopProduct->_ProductPrice, shopProduct->Price,
                     shopProduct->Currency);
            SetOriginalProductPrice(*shopProduct);
        }

        // Subscribes for a bought product too; RefreshPrice checks the flag itself, so the bought
        // text is not replaced by a price.
        if (auto* details = dynamic_cast<IIAPShopProduct*>(product))
            details->OnProductDetailsRefreshed.Add({this, &SingleProductSpecialOfferPrefab::RefreshPrice});

        if (const auto* chestProduct = dynamic_cast<const IRewardChestProduct*>(product))
            if (const auto* chest = chestProduct->RewardChest())
            {
                const Engine::SpriteAsset* icon = chest->Icon.Get();
                // Images are touched only when the chest has an icon; without one they keep their
                // picture and stay shown or hidden as they were.
                for (const auto& image : ChestIcon)
                    if (image.Get() != nullptr && icon != nullptr)
                    {
                        image->SetSprite(icon->Sprite());
                        // A view may keep its chest picture hidden until it has a chest to show.
                        image->Owner()->SetActive(true);
                    }
                if (ChestName.Get() != nullptr)
                    ChestName->SetText(chest->DisplayName());
            }

        SetCards(*product);

        if (const auto* rewards = dynamic_cast<const IGameRewardsProduct*>(product))
        {
            // Two layouts for the same reward list: rows copied from a template, or fixed labels
            // placed in the view.
            if (m_CurrencyGenerated)
                SetGeneratedCurrencies(rewards->Rewards().Rewards);
            else
                SetCurrencies(rewards->Rewards().Rewards);
        }

        if (auto* gate = GetComponent<EventOfferUnitCountAbGate>())
            gate->ApplyForProduct(product);
    }

    // Hands the product's unit cards to the reward cells in one of three ways: heroes to their own
    // cells, one card per cell, or one card repeated in all cells. Nothing happens when the
    // product has no unit cards or the view has no ordinary cells, even if it has hero cells.
    void SingleProductSpecialOfferPrefab::SetCards(IGameProduct& product)
    {
        const auto* cards = dynamic_cast<const IRewardUnitCardProduct*>(&product);
        if (cards == nullptr || m_RewardPrefabs.empty())
            return;
        // Skips a cell that is gone and a null reward, so the loops below need no checks of their
        // own.
        auto setOn =
            [](const Engine::ObjectRef<Rewards::Views::RewardPrefab>& cell, const Products::RewardAmountPtr& reward)
        {
            if (Rewards::Views::RewardPrefab* alive = cell.Get(); alive != nullptr && reward != nullptr)
                alive->SetReward(reward);
        };
        if (!m_HeroRewardPrefabs.empty())
        {
            const std::vector<Products::RewardAmountPtr> rewards = cards->RewardUnitCards();
            for (const Products::RewardAmountPtr& reward : rewards)
            {
                // Compares the exact type, so a reward of a class derived from HeroRewardAmount
                // counts as an ordinary card.
                if (reward != nullptr && typeid(*reward) == typeid(Rewards::HeroRewardAmount))
                {
                    for (const auto& cell : m_HeroRewardPrefabs)
                        setOn(cell, reward);
                    continue;
                }
                if (m_MultipleCards)
                {
                    // The cell index is the reward's place in the full list, heroes included. With
                    // a hero at 0 and an ordinary card at 1, the card goes to cell 1.
                    const auto first =
                        static_cast<size_t>(std::find(rewards.begin(), rewards.end(), reward) - rewards.begin());
                    if (first >= m_RewardPrefabs.size())
                        break;
                    setOn(m_RewardPrefabs[first], reward);
                }
                else
                {
                    for (const auto& cell : m_RewardPrefabs)
                        setOn(cell, reward);
                }
            }
            return;
        }
        if (m_MultipleCards)
        {
            const std::vector<Products::RewardAmountPtr> rewards = cards->RewardUnitCards();
            // Stops at the shorter of the two lists: three cards and two cells fill both cells and
            // drop the third card, while spare cells are left untouched.
            for (size_t i = 0; i < rewards.size() && i < m_RewardPrefabs.size(); ++i)
                setOn(m_RewardPrefabs[i], rewards[i]);
            return;
        }
        // Without multiple cards the product's single card is asked for, and every cell shows the
        // same one.
        const Products::RewardAmountPtr reward = cards->RewardUnitCard();
        for (const auto& cell : m_RewardPrefabs)
            setOn(cell, reward);
    }

    // Goes through the labels, not the changes, so a label whose currency is missing from the
    // reward is hidden instead of keeping an old amount. A change without a label is ignored.
    void SingleProductSpecialOfferPrefab::SetCurrencies(const std::vector<CurrencyChange>& changes)
    {
        for (const GameCurrencyText& label : CurenciiesLabels)
        {
            const auto found =
                std::find_if(changes.begin(), changes.end(),
                             [&](const CurrencyChange& change) { return SameCurrency(change, label.Currency); });
            // An amount of 250 shows the label with "250"; an amount of 0, a negative one or no
            // entry hides it together with its extra objects.
            const bool shown = found != changes.end() && found->Value > 0;
            if (Engine::UI::Text* text = label.CurrencyText.Get())
            {
                text->Owner()->SetActive(shown);
                if (shown)
                    text->SetText(std::to_string(found->Value));
            }
            for (const auto& extra : label.AdditionalGameObjects)
                SetShown(extra.Get(), shown);
        }
    }

    // Builds one row per change from the template. With m_ExceptLabels set, currencies that have a
    // fixed label are written there and get no row.
    void SingleProductSpecialOfferPrefab::SetGeneratedCurrencies(const std::vector<CurrencyChange>& changes)
    {
        // Rows from the previous product go first, or they would pile up with each new product. A
        // row that is already gone is skipped.
        for (const auto& row : *m_CurrencyViews)
            if (CurrencyView* alive = row.Get())
                Engine::Destroy(alive->Owner());
        m_CurrencyViews->clear();

        std::vector<CurrencyChange> rows = changes;
        if (m_ExceptLabels)
        {
            SetCurrencies(changes);
            // Works on the copy, since the caller's list is const. With changes for A and B and a
            // label for A, one row is built, for B.
            std::erase_if(rows,
                          [&](const CurrencyChange& change)
                          {
                              return std::any_of(CurenciiesLabels.begin(), CurenciiesLabels.end(),
                                                 [&](const GameCurrencyText& label)
                                                 { return SameCurrency(change, label.Currency); });
                          });
        }
        CurrencyView* cell = m_CurrencyPrefab.Get();
        // Without a template the old rows are still removed and the labels still filled; only the
        // new rows are left out.
        if (cell == nullptr)
            return;
        for (const CurrencyChange& change : rows)
        {
            CurrencyView* row = Engine::Instantiate(cell, m_CurrencyContent.Get());
            // The template is hidden by Show, so a copy has to be switched on explicitly.
            row->Owner()->SetActive(true);
            m_CurrencyViews->emplace_back(row);
            row->SetCurrency(change);
        }
        cell->Owner()->SetActive(false);
    }

    // Doubles, rounds to a whole number and halves again: 12.3 becomes 24.6, then 25, then 12.5. A
    // tie goes away from zero, so 12.25 also gives 12.5.
    float SingleProductSpecialOfferPrefab::RoundToNearestHalf(float value)
    {
        return std::round(value * 2.0f) / 2.0f;
    }

    // Derives the original price from the current one. With a multiplier of 2, a price of 4.99
    // becomes 9.98 and is rounded to 10.
    void SingleProductSpecialOfferPrefab::SetOriginalProductPrice(const ShopProduct& product)
    {
        Engine::UI::Text* label = OriginalProductPrice.Get();
        if (label == nullptr)
            return;
        const float value = RoundToNearestHalf(static_cast<float>(product.Price) * OriginalProductPriceMultiplier);
        // The invariant culture keeps the decimal separator the same on each device. The pattern
        // drops trailing zeros, so 10 is written as "10" and 12.5 as "12.5".
        label->SetText(Engine::Text::Culture::Invariant().Format(value, "0.##") + " " + product.Currency);
    }

    void SingleProductSpecialOfferPrefab::OnOfferClick()
    {
        // A bought product is not sold again.
        if (*m_IsBought)
            return;
        SpecialOfferPrefab::OnOfferClick();
    }

    // Called by the product's refresh event, which SetProduct subscribes to. It writes both price
    // labels again, as the original price is derived from the new one.
    void SingleProductSpecialOfferPrefab::RefreshPrice(ShopProduct& product)
    {
        const std::string productId = product.ProductId();
        LoggingConfiguration::GetLogger<SingleProductSpecialOfferPrefab>().Info(
            "[IAP-PROG137] SingleProductOfferPrefab.RefreshPrice productId={0} isCompetition={1} new "
            "PriceString='{2}'",
            productId, Flag(productId.find("competition") != std::string::npos), product.PriceString());
        if (*m_IsBought)
            return;
        if (ProductPrice.Get() != nullptr)
            ProductPrice->SetText(product.PriceString());
        SetOriginalProductPrice(product);
    }

    // Loads the picture for an image under the same rule as the background in Show: an offer with
    // its own sprite needs no load, and one without a valid key gets none.
    void SingleProductSpecialOfferPrefab::OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer)
    {
        if (OfferSprite(offer) != nullptr)
            return;
        const auto* ours = dynamic_cast<const SpecialOffer*>(&offer);
        if (ours == nullptr || !ours->GraphicReference().IsValidKey())
            return;
        m_Pictures->LoadPicture(image, ours->GraphicReference(), Engine::ObjectRef<Engine::Object>(this)).Forget();
    }

    // Does nothing before the first product, because casting a null pointer gives null. The stored
    // product must still be alive here, since the cast reads the object. The object and method
    // pair has to match the one given to Add.
    void SingleProductSpecialOfferPrefab::StopListening()
    {
        if (auto* details = dynamic_cast<IIAPShopProduct*>(*m_Product))
            details->OnProductDetailsRefreshed.Remove({this, &SingleProductSpecialOfferPrefab::RefreshPrice});
    }

    // The product can outlive the view, and its event would then call into a destroyed object, so
    // the subscription ends here.
    void SingleProductSpecialOfferPrefab::OnDestroy()
    {
        StopListening();
        m_Pictures->ReleaseAll();
    }
} // namespace Scripts::Runtime::Shop

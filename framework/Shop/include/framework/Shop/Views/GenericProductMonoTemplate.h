/*
 * Ties one product's data to the text, image and button widgets of a list entry. Init stores the
 * product, wires the button and calls FillDetails; derived views override FillDetails or ItemClick
 * to change what is drawn or what a click does. Clicks leave through _OnProductClick, purchases
 * arrive from the product's own event while the view is enabled, and ProductBuyFailed passes a
 * failure to listeners. The product is a plain pointer the view does not own, so it has to outlive
 * the view's use of it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shop/GameProduct.h"
#include "framework/Shop/ShopProduct.h"

#include <string>

namespace Korvel::Framework::Shop::Views
{
    using ProductEvent = Engine::Event<IGameProduct*>;
    using ProductFailedEvent = Engine::Event<const GameProductEventArgs&>;

    // One product in a shop list: it shows the product and reports clicks and purchases; the
    // screen that owns the list starts the purchase, and the result comes from the product.
    template <typename P> class GenericProductMonoTemplate : public Engine::Component
    {
    public:
        // A widget reference may resolve to null: drawing and wiring then skip that part, so a
        // prefab needs only the widgets it wants filled.
        Engine::ObjectRef<Engine::UI::Text> _ProductName;
        Engine::ObjectRef<Engine::UI::Text> _ProductDescription;
        Engine::ObjectRef<Engine::UI::Text> _ProductPrice;
        Engine::ObjectRef<Engine::UI::Image> _ProductIcon;
        Engine::ObjectRef<Engine::UI::Button> _ItemButton;

        // Listeners receive the general IGameProduct pointer and cast back to their own type, as
        // ShopProductPanel does.
        ProductEvent _OnProductClick;
        ProductEvent _OnProductBought;
        ProductFailedEvent _OnProductBoughtFailed;

        // Can be called again to show another product. With null the button is still wired, but
        // FillDetails returns early and the widgets keep what they showed.
        virtual void Init(P* product)
        {
            _Product = product;
            if (Engine::UI::Button* button = _ItemButton.Get())
            {
                // However often Init runs, the button calls ItemClick once.
                button->onClick.RemoveListener({this, &GenericProductMonoTemplate::ItemClick});
                button->onClick.AddListener({this, &GenericProductMonoTemplate::ItemClick});
            }
            FillDetails();
        }

        virtual void FillDetails()
        {
            if (_Product == nullptr)
                return;
            ShowText(_ProductName.Get(), _Product->ProductName());
            ShowText(_ProductDescription.Get(), _Product->Description());
            ShowText(_ProductPrice.Get(), _Product->PriceString());
            if (Engine::UI::Image* icon = _ProductIcon.Get())
            {
                // An asset can exist without a sprite in it, so both are checked before the icon
                // is shown.
                const Engine::SpriteAsset* sprite = _Product->Graphic().Get();
                const bool shown = sprite != nullptr && sprite->Sprite() != nullptr;
                // Switches the whole owning object, so a product without a sprite leaves no empty
                // image behind.
                icon->Owner()->SetActive(shown);
                if (shown)
                    icon->SetSprite(sprite->Sprite());
            }
        }

        // The button listener names this base method, but virtual dispatch still runs an override
        // such as the one in VideoProductMonoTemplate.
        virtual void ItemClick() { _OnProductClick.Invoke(_Product); }

        P* Product() const { return _Product; }

    protected:
        GenericProductMonoTemplate() = default;
        // Copies the widget references and the product but leaves the three events empty, so a
        // copied view does not report to the listeners of its source.
        GenericProductMonoTemplate(const GenericProductMonoTemplate& other)
            : Engine::Component(other), _ProductName(other._ProductName),
              _ProductDescription(other._ProductDescription), _ProductPrice(other._ProductPrice),
              _ProductIcon(other._ProductIcon), _ItemButton(other._ItemButton), _Product(other._Product)
        {
        }

        // A view enabled before Init hears purchases only after it was disabled and enabled again.
        void OnEnable() override
        {
            // _Product is null until Init, and there is nothing to subscribe to then.
            if (_Product != nullptr)
                _Product->OnProductBought.Add({this, &GenericProductMonoTemplate::OnProductBought});
        }

        void OnDisable() override
        {
            if (_Product != nullptr)
                _Product->OnProductBought.Remove({this, &GenericProductMonoTemplate::OnProductBought});
        }

        virtual void OnProductBought(const GameProductEventArgs& args)
        {
            // The cast yields null when the event carries a product that is not a P, so listeners
            // have to allow for null.
            _OnProductBought.Invoke(dynamic_cast<P*>(args.Product));
        }

        // For derived views to report that a purchase could not go ahead; the reason travels
        // unchanged to the listeners.
        virtual void ProductBuyFailed(const std::string& reason)
        {
            _OnProductBoughtFailed.Invoke(GameProductEventArgs{_Product, reason});
        }

        // Empty text hides the label's owner instead of drawing a blank line; the old text stays
        // in the hidden label until a non-empty one replaces it.
        static void ShowText(Engine::UI::Text* label, const std::string& text)
        {
            if (label == nullptr)
                return;
            label->Owner()->SetActive(!text.empty());
            if (!text.empty())
                label->SetText(text);
        }

        P* _Product = nullptr;
    };

    // A product paid with game currency: the price reads as the bare number beside the
    // currency's icon.
    template <typename P> class InGameProductMonoTemplate : public GenericProductMonoTemplate<P>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> _BuingCurrencyImage;

        // P must offer _BuyingCurrency and _Price. The base runs first because it writes
        // PriceString into the same price label, which is then overwritten here.
        void FillDetails() override
        {
            GenericProductMonoTemplate<P>::FillDetails();
            P* product = this->_Product;
            if (product == nullptr)
                return;
            if (Engine::UI::Image* image = _BuingCurrencyImage.Get())
            {
                const Currencies::GameCurrency* currency = product->_BuyingCurrency.Get();
                // Without a currency or icon the sprite is cleared, so a reused view does not keep
                // the previous currency's picture.
                const Engine::SpriteAsset* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
                image->SetSprite(icon != nullptr ? icon->Sprite() : nullptr);
            }
            if (Engine::UI::Text* price = this->_ProductPrice.Get())
            {
                // For a price of 250 the base wrote "250 " plus the currency caption; the label
                // ends up as "250". It is activated again in case the base hid it.
                price->Owner()->SetActive(true);
                price->SetText(std::to_string(product->_Price));
            }
        }

    protected:
        InGameProductMonoTemplate() = default;
        InGameProductMonoTemplate(const InGameProductMonoTemplate&) = default;
    };
} // namespace Korvel::Framework::Shop::Views

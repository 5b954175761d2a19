/*
 * Builds the special offer views in code and registers their builders as templates. One layout
 * serves a single product and another a bundle, whose cells are themselves single product views.
 * The Fill functions do the work on a given root: the public view functions pass them a new child
 * object, the Build functions a new template. Positions are fractions of the parent, given as a
 * lower and an upper corner.
 */
#include "game/ShopUI/SpecialOfferViews.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ShopUI/ShopTemplates.h"

#include <string>

namespace Scripts::UI::Shop::Templates
{
    using Runtime::Screens::Stretch;
    using Runtime::Screens::TemplateBox;
    using Runtime::Screens::TemplateLabel;
    using Runtime::Shop::CurrencyView;
    using Runtime::Shop::MultipleSpecialOfferPrefab;
    using Runtime::Shop::SingleProductSpecialOfferPrefab;

    namespace
    {
        // The crossed-out price is twice the real one.
        constexpr float CrossedOutMultiplier = 2.0f;

        CurrencyView* CurrencyRow(Engine::SceneObject* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Currency", parent);
            // Both anchors are the centre, so the row's size comes from the size delta and not
            // from a share of the parent.
            Stretch(object, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({70, 22});
            auto* view = object->AddComponent<CurrencyView>();
            // The icon takes the left 35 percent of the row and the value starts at 37 percent,
            // which leaves a small gap.
            view->Icon = Picture(object, "Icon", {0, 0}, {0.35f, 1});
            view->Text = TemplateLabel(object, "Value", "", 14, {0.37f, 0}, {1, 1});
            return view;
        }

        // Lays the parts out in bands from the top: name, countdown, picture, currencies,
        // crossed-out price and buy button. The chest name lies over the lower edge of the
        // picture, from 0.42 to 0.5. Texts start empty and are reached later through the fields
        // set here, so a part without its field set could not be filled.
        SingleProductSpecialOfferPrefab* FillSingleOfferView(Engine::SceneObject* root, bool withCountdown)
        {
            Stretch(root);
            auto* background = root->AddComponent<Engine::UI::Image>();
            background->SetColor({0.55f, 0.35f, 0.2f, 1});
            auto* view = root->AddComponent<SingleProductSpecialOfferPrefab>();
            view->Background = background;
            view->NameLabel = TemplateLabel(root, "Name", "", 15, {0.02f, 0.82f}, {0.98f, 1});
            // Without a countdown the label field is left as it was, and its band from 0.7 to 0.82
            // stays empty.
            if (withCountdown)
                view->RemainingTimeLabel = TemplateLabel(root, "Countdown", "", 12, {0.02f, 0.7f}, {0.98f, 0.82f});
            view->Graphics.emplace_back(Picture(root, "Picture", {0.3f, 0.42f}, {0.7f, 0.7f}));
            view->ChestName = TemplateLabel(root, "ChestName", "", 11, {0.02f, 0.42f}, {0.98f, 0.5f});

            Engine::SceneObject* currencies = Row(root, "Currencies", {0.02f, 0.3f}, {0.98f, 0.42f}, 4);
            view->m_CurrencyContent = currencies;
            // The row used as the currency prefab is itself a child of the content object, not a
            // separate template.
            view->m_CurrencyPrefab = CurrencyRow(currencies);
            view->m_CurrencyGenerated = true;

            view->OriginalProductPrice = TemplateLabel(root, "CrossedOutPrice", "", 12, {0.02f, 0.2f}, {0.98f, 0.3f});
            view->OriginalProductPrice->SetColor({0.85f, 0.75f, 0.7f, 1});
            view->OriginalProductPriceMultiplier = CrossedOutMultiplier;

            Engine::UI::Button* buy =
                Runtime::Screens::TemplateButton(root, "Buy", "", {0.1f, 0.02f}, {0.9f, 0.2f}, BuyColor, 14);
            buy->onClick.Bind(view, &SingleProductSpecialOfferPrefab::OnOfferClick);
            // The button's own text doubles as the price label, which is why the button is created
            // with an empty caption.
            view->ProductPrice = buy->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            return view;
        }

        MultipleSpecialOfferPrefab* FillBundleOfferView(Engine::SceneObject* root, int cells)
        {
            Stretch(root);
            auto* background = root->AddComponent<Engine::UI::Image>();
            background->SetColor({0.3f, 0.25f, 0.45f, 1});
            auto* view = root->AddComponent<MultipleSpecialOfferPrefab>();
            view->m_Background = background;
            view->NameLabel = TemplateLabel(root, "Name", "", 15, {0.02f, 0.88f}, {0.7f, 1});
            view->RemainingTimeLabel = TemplateLabel(root, "Countdown", "", 12, {0.7f, 0.88f}, {0.98f, 1});
            // Cells share the width evenly, less a margin of 0.01 on both sides. With three cells
            // the width is about 0.333, so the middle one spans roughly 0.343 to 0.657. A count of
            // zero or less divides by 1 and the loop adds no cell.
            const float width = 1.0f / static_cast<float>(cells > 0 ? cells : 1);
            for (int i = 0; i < cells; ++i)
            {
                // Kept in a named string so that the pointer from c_str stays valid during the
                // call.
                const std::string cellName = "Cell" + std::to_string(i);
                Engine::SceneObject* slot = Area(root, cellName.c_str(), {width * static_cast<float>(i) + 0.01f, 0.02f},
                                                 {width * static_cast<float>(i + 1) - 0.01f, 0.87f});
                // Cells get no countdown of their own since the bundle has one for all. Offers is
                // filled in cell order, from left to right.
                view->Offers.emplace_back(SingleOfferView(slot, "Product", false));
            }
            return view;
        }
    } // namespace

    SingleProductSpecialOfferPrefab* SingleOfferView(Engine::SceneObject* parent, const char* name, bool withCountdown)
    {
        return FillSingleOfferView(Engine::SceneObject::Create(name, parent), withCountdown);
    }

    MultipleSpecialOfferPrefab* BundleOfferView(Engine::SceneObject* parent, const char* name, int cells)
    {
        return FillBundleOfferView(Engine::SceneObject::Create(name, parent), cells);
    }

    Engine::SceneObject* BuildSingleProductOfferView()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SingleProductOffer");
        FillSingleOfferView(root, true);
        return root;
    }

    Engine::SceneObject* BuildBundleOfferView()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BundleOffer");
        // Three cells are fixed in the template, whatever number of products an offer brings.
        FillBundleOfferView(root, 3);
        return root;
    }

    void RegisterSpecialOfferViews()
    {
        // The builder function is handed over, not a finished view.
        Engine::TemplateRegistry::Register(SingleProductOfferViewAddress, &BuildSingleProductOfferView);
        Engine::TemplateRegistry::Register(BundleOfferViewAddress, &BuildBundleOfferView);
    }
} // namespace Scripts::UI::Shop::Templates

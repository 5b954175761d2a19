/*
 * Builds the views of special offers in code, without a stored layout: one for a single product
 * and one for a bundle of several. FillSingleOfferView serves both, since each cell of a bundle is
 * the same view in its compact form. The views can be put under a given parent, which they fill,
 * or built on a root of their own with the fixed offer size. That second kind is what
 * RegisterSpecialOfferViews hands to the template registry, so it has to run before those
 * addresses are asked for.
 */
#include "game/ShopUI/SpecialOfferViews.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Shop/OfferViewSize.h"
#include "game/ShopUI/ShopTemplates.h"

#include <string>

namespace Scripts::UI::Shop::Templates
{
    using Runtime::Screens::FittedLabel;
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
        // The whole of its parent.
        Engine::SceneObject* Filling(Engine::SceneObject* object)
        {
            Stretch(object);
            return object;
        }

        // Bundle cells are narrow: smaller rows and texts, and no countdown of their own.
        struct Sizes
        {
            // Width and height of one currency row; the numbers below are text sizes.
            Engine::Vector2 Row;
            int Name;
            int Small;
            int Price;
        };
        // The values follow the field order of Sizes: row, name, small texts, price.
        constexpr Sizes Full{{64, 20}, 14, 12, 14};
        constexpr Sizes Compact{{40, 16}, 10, 9, 10};

        CurrencyView* CurrencyRow(Engine::SceneObject* parent, const Sizes& sizes)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Currency", parent);
            // Both anchors sit at the parent's centre, so the row takes its size from sizes.Row
            // and not from the parent.
            Stretch(object, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(sizes.Row);
            auto* view = object->AddComponent<CurrencyView>();
            // The icon has the left 35 percent and the text starts at 37, so in the full 64 wide
            // row the icon gets 22.4, the gap 1.28 and the text 40.32.
            view->Icon = Picture(object, "Icon", {0, 0}, {0.35f, 1});
            view->Text = TemplateLabel(object, "Value", "", sizes.Small, {0.37f, 0}, {1, 1});
            return view;
        }

        // Puts the background, texts, picture, currencies and buy button on the root and wires
        // them to the view component. With compact set there is no countdown, so the picture and
        // the currencies grow upwards into its strip, from 0.71 to 0.84.
        SingleProductSpecialOfferPrefab* FillSingleOfferView(Engine::SceneObject* root, bool compact)
        {
            // Both candidates are constants of the namespace, so the reference stays valid
            // throughout.
            const Sizes& sizes = compact ? Compact : Full;
            // A plain colour: the offer's picture goes into the picture, not the background.
            root->AddComponent<Engine::UI::Image>()->SetColor({0.55f, 0.35f, 0.2f, 1});
            auto* view = root->AddComponent<SingleProductSpecialOfferPrefab>();
            view->NameLabel = FittedLabel(root, "Name", sizes.Name, {0.02f, 0.84f}, {0.98f, 1});
            if (!compact)
                view->RemainingTimeLabel =
                    TemplateLabel(root, "Countdown", "", sizes.Small, {0.02f, 0.71f}, {0.98f, 0.84f});
            Engine::UI::Image* picture = Picture(root, "Picture", {0.05f, 0.42f}, {0.4f, compact ? 0.84f : 0.71f});
            if (compact)
            {
                // A bundle's cell is shown a product, never an offer: its picture and name are those of the
                // chest a product holds, and the picture stays hidden for a product without one.
                picture->Owner()->SetActive(false);
                view->ChestIcon.emplace_back(picture);
                // Both fields point at one text, so the last name written through either of them
                // is the one seen.
                view->ChestName = view->NameLabel;
            }
            else
            {
                view->Graphics.emplace_back(picture);
            }

            Engine::SceneObject* currencies =
                Row(root, "Currencies", {0.42f, 0.42f}, {0.98f, compact ? 0.84f : 0.71f}, 2);
            view->m_CurrencyContent = currencies;
            // The row to copy is itself a child of the content that takes the copies, so code
            // walking those children meets it too.
            view->m_CurrencyPrefab = CurrencyRow(currencies, sizes);
            // Only copies of the row are shown, one a currency: a product without currencies shows no empty row.
            view->m_CurrencyPrefab->Owner()->SetActive(false);
            view->m_CurrencyGenerated = true;

            view->OriginalProductPrice =
                TemplateLabel(root, "CrossedOutPrice", "", sizes.Small, {0.02f, 0.28f}, {0.98f, 0.42f});
            view->OriginalProductPrice->SetColor({0.85f, 0.75f, 0.7f, 1});
            view->OriginalProductPriceMultiplier = CrossedOutMultiplier;

            Engine::UI::Button* buy = Runtime::Screens::TemplateButton(root, "Buy", "", {0.06f, 0.02f}, {0.94f, 0.27f},
                                                                       BuyColor, sizes.Price);
            // Bound to this very view, so in a bundle each cell's button reports its own cell.
            buy->onClick.Bind(view, &SingleProductSpecialOfferPrefab::OnOfferClick);
            // The button is made with an empty label, and that label serves as the price text.
            view->ProductPrice = buy->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            return view;
        }

        // Name and countdown share the top strip, and the cells stand below it in equal columns.
        // Offers is filled from left to right, so its index is the column number.
        MultipleSpecialOfferPrefab* FillBundleOfferView(Engine::SceneObject* root, int cells)
        {
            root->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 0.25f, 0.45f, 1});
            auto* view = root->AddComponent<MultipleSpecialOfferPrefab>();
            view->NameLabel = FittedLabel(root, "Name", 13, {0.02f, 0.86f}, {0.6f, 1});
            view->RemainingTimeLabel = TemplateLabel(root, "Countdown", "", 11, {0.6f, 0.86f}, {0.98f, 1});
            // The fallback to 1 avoids a division by zero; with no cells the loop doesn't run and
            // Offers stays empty.
            const float width = 1.0f / static_cast<float>(cells > 0 ? cells : 1);
            for (int i = 0; i < cells; ++i)
            {
                const std::string cellName = "Cell" + std::to_string(i);
                // Each column gives up 0.01 on both sides. With three cells the middle one runs
                // from about 0.343 to 0.657, which leaves a gap of 0.02 to its neighbours.
                Engine::SceneObject* slot = Area(root, cellName.c_str(), {width * static_cast<float>(i) + 0.01f, 0.02f},
                                                 {width * static_cast<float>(i + 1) - 0.01f, 0.85f});
                // The slot carries the margins, and the product inside it fills the slot
                // completely.
                view->Offers.emplace_back(
                    FillSingleOfferView(Filling(Engine::SceneObject::Create("Product", slot)), true));
            }
            return view;
        }
    } // namespace

    // The new object fills the parent, so the parent decides the size of the view. The component
    // is returned, and its object is reached through Owner.
    SingleProductSpecialOfferPrefab* SingleOfferView(Engine::SceneObject* parent, const char* name, bool compact)
    {
        return FillSingleOfferView(Filling(Engine::SceneObject::Create(name, parent)), compact);
    }

    // Sized by its parent like the single view; the number of cells is fixed here, when the view
    // is built.
    MultipleSpecialOfferPrefab* BundleOfferView(Engine::SceneObject* parent, const char* name, int cells)
    {
        return FillBundleOfferView(Filling(Engine::SceneObject::Create(name, parent)), cells);
    }

    // Has no parent to fill, so it gets its size from OfferViewSize around a centre anchor. The
    // video offer starts from this root too, so a change here reaches all three registered views.
    Engine::SceneObject* OfferViewRoot(const char* name)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(Runtime::Shop::OfferViewSize);
        return root;
    }

    Engine::SceneObject* BuildSingleProductOfferView()
    {
        Engine::SceneObject* root = OfferViewRoot("SingleProductOffer");
        // The returned view isn't needed: it is a component of the root, and the registry's
        // builders return the root object.
        FillSingleOfferView(root, false);
        return root;
    }

    Engine::SceneObject* BuildBundleOfferView()
    {
        Engine::SceneObject* root = OfferViewRoot("BundleOffer");
        FillBundleOfferView(root, 3);
        return root;
    }

    void RegisterSpecialOfferViews()
    {
        // The functions themselves are registered, so their signature has to stay as it is: no
        // parameters, and a root object as the result.
        Engine::TemplateRegistry::Register(SingleProductOfferViewAddress, &BuildSingleProductOfferView);
        Engine::TemplateRegistry::Register(BundleOfferViewAddress, &BuildBundleOfferView);
    }
} // namespace Scripts::UI::Shop::Templates

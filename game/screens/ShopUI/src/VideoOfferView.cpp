/*
 * Builds the view of a special offer that is presented with video: a looping and an intro picture
 * in one place, a rewards strip and a buy button. It starts from the same root as the other
 * special offers and so shares their size, and the buy button calls the click method inherited
 * from the single product view. RegisterVideoOfferView makes the builder known under its address
 * and has to run before that address is asked for.
 */
#include "game/ShopUI/VideoOfferView.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Shop/CurrencyView.h"
#include "game/Shop/VideoOfferShopPrefab.h"
#include "game/ShopUI/ShopTemplates.h"
#include "game/ShopUI/SpecialOfferViews.h"

#include <memory>

namespace Scripts::UI::Shop::Templates
{
    using Runtime::Screens::Stretch;
    using Runtime::Screens::TemplateLabel;
    using Runtime::Shop::CurrencyView;
    using Runtime::Shop::VideoOfferShopPrefab;

    namespace
    {
        // A 16:9 card of one colour: what the view shows where no video plays.
        std::shared_ptr<Engine::Render::Texture2D> Card(Engine::Render::Rgba32 color, const char* name)
        {
            // A texture of 16 by 9 pixels is enough, since a single colour looks the same at
            // whatever size it is drawn.
            return std::make_shared<Engine::Render::Texture2D>(16, 9, color, name);
        }

        Engine::UI::RawImage* VideoImage(Engine::SceneObject* parent, const char* name,
                                         std::shared_ptr<Engine::Render::Texture2D> fallback)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            // The loop and the intro get the same anchors and cover each other exactly, so the
            // drawing order alone decides which is seen.
            Stretch(object, {0.02f, 0.36f}, {0.98f, 0.71f});
            auto* image = object->AddComponent<Engine::UI::RawImage>();
            image->SetTexture(std::move(fallback));
            // The picture takes no part in hit tests, so it doesn't catch clicks meant for
            // something else.
            image->SetRaycastTarget(false);
            return image;
        }

        CurrencyView* CurrencyRow(Engine::SceneObject* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Currency", parent);
            // With both anchors at the centre, the size delta is the full size of the row: 70 by
            // 22.
            Stretch(object, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({70, 22});
            auto* view = object->AddComponent<CurrencyView>();
            view->Icon = Picture(object, "Icon", {0, 0}, {0.35f, 1});
            view->Text = TemplateLabel(object, "Value", "", 14, {0.37f, 0}, {1, 1});
            return view;
        }
    } // namespace

    // The parts are stacked by anchors from the bottom up: button to 0.18, rewards from 0.2 to
    // 0.36, video to 0.71, countdown to 0.84, name to the top. Moving one edge means moving its
    // neighbour as well.
    Engine::SceneObject* BuildVideoOfferView()
    {
        Engine::SceneObject* root = OfferViewRoot("VideoOffer");
        auto* background = root->AddComponent<Engine::UI::Image>();
        background->SetColor({0.2f, 0.3f, 0.5f, 1});
        auto* view = root->AddComponent<VideoOfferShopPrefab>();
        view->Background = background;
        view->NameLabel = TemplateLabel(root, "Name", "", 15, {0.02f, 0.84f}, {0.98f, 1});
        view->RemainingTimeLabel = TemplateLabel(root, "Countdown", "", 12, {0.02f, 0.71f}, {0.98f, 0.84f});
        // The loop first, so the intro is drawn in front of it.
        view->m_LoopImage = VideoImage(root, "Loop", Card({40, 60, 110, 255}, "VideoOfferLoopPicture"));
        view->m_LoopClipRef = Engine::AssetRef(VideoOfferLoopClip);
        view->m_IntroImage = VideoImage(root, "Intro", Card({70, 40, 100, 255}, "VideoOfferIntroPicture"));
        view->m_IntroClipRef = Engine::AssetRef(VideoOfferIntroClip);

        Engine::SceneObject* rewards = Area(root, "Rewards", {0.02f, 0.2f}, {0.98f, 0.36f});
        Engine::SceneObject* currencies = Row(rewards, "Currencies", {0, 0}, {1, 1}, 4);
        view->m_CurrencyContent = currencies;
        view->m_CurrencyPrefab = CurrencyRow(currencies);
        view->m_CurrencyGenerated = true;
        // This is the outer area and not the row inside it, so switching it off hides all the
        // currencies together.
        view->m_RewardsPanel = rewards;
        view->DisplayRewardsOnStart = false;

        Engine::UI::Button* buy =
            Runtime::Screens::TemplateButton(root, "Buy", "", {0.1f, 0.02f}, {0.9f, 0.18f}, BuyColor, 14);
        // The cast makes the object's type match the class that the method pointer names.
        buy->onClick.Bind(static_cast<Runtime::Shop::SingleProductSpecialOfferPrefab*>(view),
                          &Runtime::Shop::SingleProductSpecialOfferPrefab::OnOfferClick);
        // The button's own label, created empty, is where the price goes.
        view->ProductPrice = buy->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
        return root;
    }

    void RegisterVideoOfferView()
    {
        Engine::TemplateRegistry::Register(VideoOfferViewAddress, &BuildVideoOfferView);
    }
} // namespace Scripts::UI::Shop::Templates

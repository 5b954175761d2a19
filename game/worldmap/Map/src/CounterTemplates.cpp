/*
 * Builds the torch counter and crypt chill interface pieces in code. Register ties each builder
 * function to an address in the template registry; a builder creates a template root, stretches it
 * over a part of its parent and fills it with plates, labels and pictures. Positions are anchor
 * pairs, lower left then upper right, given as fractions of the parent. The plates, washes and
 * pictures turn off raycasts, so they do not catch pointer input meant for controls beneath them.
 */
#include "game/Map/Extensions/Kinds/CounterTemplates.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayBuffCounterView.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Shop/CurrencyView.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    namespace
    {
        const Engine::Color PlateColor{0.15f, 0.18f, 0.25f, 1};

        // The icon on the left, the count on the right; the rule fills the icon in.
        Shop::CurrencyView* AddCount(Engine::SceneObject* parent, int size)
        {
            // The view is returned with its icon and text already connected, so a caller can store
            // it, as the pre-fight overlay does, or ignore it, as the torch counter does.
            auto* view = parent->AddComponent<Shop::CurrencyView>();
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", parent);
            Screens::Stretch(icon, {0.05f, 0.1f}, {0.5f, 0.9f});
            auto* image = icon->AddComponent<Engine::UI::Image>();
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            view->Icon = image;
            // Starts empty and takes the right half, beside the icon, which ends at 0.5.
            view->Text = Screens::TemplateLabel(parent, "Count", "", size, {0.5f, 0}, {0.95f, 1});
            return view;
        }

        // Heads the map screen's right panel.
        Engine::SceneObject* BuildTorchCounter()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TorchCounter");
            // Covers the top 40 percent of the parent, from 0.6 to 1.
            Screens::Stretch(root, {0, 0.6f}, {1, 1});
            Screens::TemplateBox(root, "Plate", {0, 0}, {1, 1}, PlateColor)->SetRaycastTarget(false);
            AddCount(root, 26);
            return root;
        }

        // Across the pre-fight popup's middle strip: the torches held, and what they do to the
        // coming battle.
        Engine::SceneObject* BuildTorchPreFightOverlay()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TorchPreFightOverlay");
            Screens::Stretch(root, {0, 0}, {1, 1});
            Screens::TemplateBox(root, "Plate", {0, 0}, {1, 1}, PlateColor)->SetRaycastTarget(false);
            auto* view = root->AddComponent<PreFightOverlayBuffCounterView>();
            Engine::SceneObject* count = Engine::SceneObject::Create("Torches", root);
            // The count takes the left fifth; the two messages start at 0.2 and so do not overlap
            // it.
            Screens::Stretch(count, {0, 0}, {0.2f, 1});
            view->CurrencyView = AddCount(count, 22);
            // Makes one message label with its English text and translation term. It returns the
            // label's owner, not the text, because the look needs an object it can switch on and
            // off.
            const auto says = [root](const char* name, const char* term, const char* english)
            {
                Engine::UI::Text* text = Screens::TemplateLabel(root, name, english, 20, {0.2f, 0}, {0.98f, 1});
                text->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
                return text->Owner();
            };
            auto* look = root->AddComponent<CounterRuleLook>();
            look->On = says("ChillOn", "Map/CryptChill_On", "The crypt's chill is on this battle");
            look->Off = says("ChillOff", "Map/CryptChill_Off", "Your torch holds the chill off");
            // Both messages occupy the same rectangle, so one has to start hidden. The chill
            // message is the one shown until a rule reports otherwise.
            look->Off->SetActive(false);
            // Connects the view's two signals to the look on the same root, which then handles the
            // change of message.
            view->DebuffOn.Bind(look, &CounterRuleLook::ShowOn);
            view->DebuffOff.Bind(look, &CounterRuleLook::ShowOff);
            return root;
        }

        // Adds a catalog sprite inside the given anchors. The aspect ratio is preserved, so the
        // picture may fill less than that rectangle. The image is returned for further changes
        // such as a tint.
        Engine::UI::Image* AddPicture(Engine::SceneObject* parent, const char* name, const char* sprite,
                                      Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Screens::Stretch(object, anchorMin, anchorMax);
            auto* image = object->AddComponent<Engine::UI::Image>();
            image->SetSprite(Engine::CatalogSprite(sprite));
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            return image;
        }

        // Over a pre-fight list of the battle's rules while the countered chill's rows fold away:
        // the torch's warmth melting the ice. Laid over the list, not in it.
        Engine::SceneObject* BuildTorchCounterOverlay()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TorchCounterOverlay");
            Screens::Stretch(root, {0, 0}, {1, 1});
            // Without this a layout group on the list would treat the overlay as one more row and
            // place it among the others.
            root->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
            // An alpha of 0.45 leaves the rows underneath visible.
            Screens::TemplateBox(root, "Warmth", {0, 0}, {1, 1}, {0.85f, 0.55f, 0.15f, 0.45f})->SetRaycastTarget(false);
            AddPicture(root, "Melting", "sprites/map/chillmelting", {0.1f, 0.05f}, {0.9f, 0.95f});
            return root;
        }

        // The crypt's chill over its whole map, under the map's controls: a frosty wash, rime
        // along the top and the bottom, snowflakes along the top edge.
        Engine::SceneObject* BuildCryptChillScreenOverlay()
        {
            // Supplies the shared red, green and blue; each wash below sets its own alpha, thin
            // over the whole map and stronger along the edges.
            const Engine::Color frost{0.66f, 0.86f, 0.94f, 1};
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CryptChillScreenOverlay");
            Screens::Stretch(root, {0, 0}, {1, 1});
            const auto wash = [root](const char* name, Engine::Vector2 from, Engine::Vector2 to, Engine::Color color)
            { Screens::TemplateBox(root, name, from, to, color)->SetRaycastTarget(false); };
            wash("Frost", {0, 0}, {1, 1}, {frost.r, frost.g, frost.b, 0.12f});
            // The two rime strips are equally high, 4.5 percent of the screen each.
            wash("RimeTop", {0, 0.955f}, {1, 1}, {frost.r, frost.g, frost.b, 0.3f});
            wash("RimeBottom", {0, 0}, {1, 0.045f}, {frost.r, frost.g, frost.b, 0.3f});
            constexpr int Snowflakes = 5;
            for (int i = 0; i < Snowflakes; ++i)
            {
                // Each flake takes the middle half of its fifth of the width: the first spans 0.05
                // to 0.15, the last 0.85 to 0.95. The cast keeps the division in floating point.
                const float left = (static_cast<float>(i) + 0.25f) / Snowflakes;
                const float right = (static_cast<float>(i) + 0.75f) / Snowflakes;
                AddPicture(root, "Snowflake", "sprites/map/cryptchill", {left, 0.93f}, {right, 1})
                    ->SetColor({1, 1, 1, 0.7f});
            }
            return root;
        }
    } // namespace

    // Passes the builders as function pointers, so registering creates no scene objects by itself.
    // A new template needs its own address and a line here.
    void CounterTemplates::Register()
    {
        Engine::TemplateRegistry::Register(TorchCounterAddress, &BuildTorchCounter);
        Engine::TemplateRegistry::Register(TorchPreFightOverlayAddress, &BuildTorchPreFightOverlay);
        Engine::TemplateRegistry::Register(TorchCounterOverlayAddress, &BuildTorchCounterOverlay);
        Engine::TemplateRegistry::Register(CryptChillScreenOverlayAddress, &BuildCryptChillScreenOverlay);
    }
} // namespace Scripts::Runtime::Map::MapExtensions

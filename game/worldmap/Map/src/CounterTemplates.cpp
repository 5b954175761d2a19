#include "game/Map/Extensions/Kinds/CounterTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Image.h"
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
            auto* view = parent->AddComponent<Shop::CurrencyView>();
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", parent);
            Screens::Stretch(icon, {0.05f, 0.1f}, {0.5f, 0.9f});
            auto* image = icon->AddComponent<Engine::UI::Image>();
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            view->Icon = image;
            view->Text = Screens::TemplateLabel(parent, "Count", "", size, {0.5f, 0}, {0.95f, 1});
            return view;
        }

        // Heads the map screen's right panel.
        Engine::SceneObject* BuildTorchCounter()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TorchCounter");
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
            Screens::Stretch(count, {0, 0}, {0.2f, 1});
            view->CurrencyView = AddCount(count, 22);
            const auto says = [root](const char* name, const char* term, const char* english)
            {
                Engine::UI::Text* text = Screens::TemplateLabel(root, name, english, 20, {0.2f, 0}, {0.98f, 1});
                text->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
                return text->Owner();
            };
            auto* look = root->AddComponent<CounterRuleLook>();
            look->On = says("ChillOn", "Map/CryptChill_On", "The crypt's chill is on this battle");
            look->Off = says("ChillOff", "Map/CryptChill_Off", "Your torch holds the chill off");
            look->Off->SetActive(false);
            view->DebuffOn.Bind(look, &CounterRuleLook::ShowOn);
            view->DebuffOff.Bind(look, &CounterRuleLook::ShowOff);
            return root;
        }
    } // namespace

    void CounterTemplates::Register()
    {
        Engine::TemplateRegistry::Register(TorchCounterAddress, &BuildTorchCounter);
        Engine::TemplateRegistry::Register(TorchPreFightOverlayAddress, &BuildTorchPreFightOverlay);
    }
} // namespace Scripts::Runtime::Map::MapExtensions

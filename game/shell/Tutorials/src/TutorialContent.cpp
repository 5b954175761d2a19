/*
 * Registers the recipe for the tutorial overlay under its template address. The recipe has the
 * framework build the overlay with BuildAvatarHint supplying the hint, then adds the click area,
 * the dimming and the hand's picture. Place, Label and Portrait do the layout for BuildAvatarHint,
 * which fills the hint's fields with the objects it creates. The registration has to run before
 * the template is first requested.
 */
#include "game/Tutorials/TutorialContent.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Components/FocusedRectView.h"
#include "framework/CoreSettings/ScreenSettings.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlayTemplate.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <memory>

namespace Scripts::Runtime::Tutorials
{
    namespace
    {
        // The size is added to the span between the anchors. Equal anchors make it the real size,
        // and spread anchors turn it into a margin: in the 500 by 160 panel, the text area with
        // {-150, 0} becomes 350 by 160, and its label with {-24, -16} becomes 326 by 144.
        Engine::UI::LayoutRect* Place(Engine::SceneObject* object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                      Engine::Vector2 size, Engine::Vector2 position)
        {
            // The screens' own placement, with a fixed size and offset.
            auto* rect = Scripts::Runtime::Screens::Stretch(object, anchorMin, anchorMax);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, int size, Engine::Vector2 anchorMin,
                                Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Place(object, anchorMin, anchorMax, {-24, -16}, {0, 0});
            auto* text = object->AddComponent<Engine::UI::Text>();
            text->SetFontSize(size);
            // The same number is the font size and the upper limit for resizing, so fitting the
            // text cannot make it larger than asked.
            text->SetResizeTextMaxSize(size);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            text->SetColor(Engine::Color::White());
            // Keeps the label from catching taps meant for what lies beneath it.
            text->SetRaycastTarget(false);
            return text;
        }

        // A speaker's portrait, baked from the icon set (content/art.json).
        Engine::SceneObject* Portrait(Engine::SceneObject* panel, const char* name, const char* address)
        {
            Engine::SceneObject* portrait = Engine::SceneObject::Create(name, panel);
            // Anchored to the middle of the panel's left edge. Measured from a centred pivot, the
            // 120 wide picture reaches from 12 to 132, just short of the text area, which begins
            // at 145.
            Place(portrait, {0, 0.5f}, {0, 0.5f}, {120, 120}, {72, 0});
            auto* image = portrait->AddComponent<Engine::UI::Image>();
            image->SetSprite(Engine::CatalogSprite(address));
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            return portrait;
        }

        // The plain hint on its own object and, beside it, the portrait panel: hiding the plain
        // hint leaves the panel as it is.
        Korvel::Framework::TutorialManager::OnBoarding::TutorialHint* BuildAvatarHint(Engine::SceneObject& hintObject)
        {
            hintObject.AddComponent<Engine::UI::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.9f});
            auto* hint = hintObject.AddComponent<AvatarTutorialHint>();
            hint->HintText = Label(&hintObject, "HintText", 26, {0, 0}, {1, 1});

            // The panel is created under the hint's parent, so the hint object must already be
            // attached when this function runs.
            Engine::SceneObject* panel = Engine::SceneObject::Create("AvatarsHolder", hintObject.Parent());
            Place(panel, {0.5f, 0}, {0.5f, 0}, {500, 160}, {0, 200});
            panel->AddComponent<Engine::UI::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.9f});
            // Both portraits take the same place in the panel, so they would cover each other if
            // shown together. The separate lists keep the two speakers apart.
            hint->CastleObjects.push_back(Portrait(panel, "CastlePortrait", "sprites/tutorial/castle"));
            hint->StrongholdObjects.push_back(Portrait(panel, "StrongholdPortrait", "sprites/tutorial/stronghold"));
            Engine::SceneObject* textArea = Engine::SceneObject::Create("AvatarText", panel);
            // The 350 wide area is shifted 70 to the right of the panel's centre, so it spans 145
            // to 495 of the 500 and leaves the left side to the portrait.
            Place(textArea, {0, 0}, {1, 1}, {-150, 0}, {70, 0});
            hint->m_AvatarHint = Label(textArea, "Text", 24, {0, 0}, {1, 1});
            hint->AvatarsHolder = panel;
            // The panel starts switched off, so a plain hint does not show an empty speaker box.
            panel->SetActive(false);
            return hint;
        }

        // Baked from the icon set (content/art.json).
        constexpr const char* TutorialPointerAddress = "sprites/ui/tutorialpointer";
    } // namespace

    void RegisterTutorialContent()
    {
        Engine::TemplateRegistry::Register(
            TutorialOverlayTemplateAddress,
            []
            {
                // The size of the game's canvases.
                auto screen = std::make_shared<Korvel::Framework::Core::Settings::ScreenSettings>();
                screen->ScreenWidth = 540;
                screen->ScreenHeight = 960;
                // ShowAvatarHint throws unless the overlay's hint is an AvatarTutorialHint, so the
                // builder passed here has to be one that adds that type.
                Engine::SceneObject* root =
                    Korvel::Framework::TutorialManager::OnBoarding::BuildTutorialOverlayTemplate(
                        "TutorialOverlay", screen, &BuildAvatarHint);
                // The hole and the dimming come with the overlay, as laid out in the editor: a run
                // whose first lesson frames nothing still hears every tap.
                auto* overlay = root->GetComponent<Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay>();
                // The overlay component is used without a test, so the built root must carry it;
                // the focus view may be missing and is then skipped.
                if (auto* focus = overlay->FocusView())
                {
                    focus->CreateClickAbleArea();
                    focus->CreateBackground();
                }
                // The pointing hand that shows where to tap.
                if (Engine::SceneObject* guide = root->Find("ClickGuide"))
                    if (auto* image = guide->GetComponent<Engine::UI::Image>())
                        image->SetSprite(Engine::CatalogSprite(TutorialPointerAddress));
                return root;
            });
    }
} // namespace Scripts::Runtime::Tutorials

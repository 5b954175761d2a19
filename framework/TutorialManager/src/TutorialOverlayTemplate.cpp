/*
 * Builds the overlay's object tree in code: a root with canvas and overlay component, and under it
 * the focus view, the hint, the click guide and the navigation buttons. Small local helpers create
 * the shared pieces, and the main function wires each part into the overlay's holders. Hint, guide
 * and buttons start inactive, so a fresh copy shows none of them until they are activated.
 */
#include "framework/TutorialManager/OnBoarding/TutorialOverlayTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Components/FocusedRectView.h"
#include "framework/TutorialManager/OnBoarding/TutorialClickGuide.h"
#include "framework/TutorialManager/OnBoarding/TutorialNavigation.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    namespace
    {
        // Anchors from {0, 0} to {1, 1} with no size stretch the object over its parent. Equal
        // anchors pin it to one point, and size is then its real size.
        Engine::UI::LayoutRect* Place(Engine::SceneObject* object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                      Engine::Vector2 size = {0, 0}, Engine::Vector2 position = {0, 0})
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(anchorMin);
            rect->SetAnchorMax(anchorMax);
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, int size)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Place(object, {0, 0}, {1, 1});
            auto* text = object->AddComponent<Engine::UI::Text>();
            text->SetFontSize(size);
            // The upper limit for resized text equals the font size, so a label may shrink to fit
            // but not grow.
            text->SetResizeTextMaxSize(size);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            text->SetColor(Engine::Color::White());
            // The label covers its whole parent, so as a raycast target it would catch the clicks
            // meant for the button below it.
            text->SetRaycastTarget(false);
            return text;
        }

        Engine::UI::Button* NavigationButton(Engine::SceneObject* parent, const char* name, const char* caption,
                                             Engine::Vector2 position)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            // Anchored to the middle of the bottom edge, with the position as the button's centre.
            // At {-100, 80} the button spans -180 to -20 across and 52 to 108 above the edge; its
            // partner at 100 spans 20 to 180, which leaves a gap of 40.
            Place(object, {0.5f, 0}, {0.5f, 0}, {160, 56}, position);
            object->AddComponent<Engine::UI::Image>()->SetColor({0.85f, 0.65f, 0.2f, 1});
            auto* button = object->AddComponent<Engine::UI::Button>();
            Label(object, "Label", 24)->SetText(caption);
            object->SetActive(false);
            return button;
        }

        TutorialHint* PlainHint(Engine::SceneObject& hintObject)
        {
            hintObject.AddComponent<Engine::UI::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.9f});
            auto* hint = hintObject.AddComponent<TutorialHint>();
            hint->HintText = Label(&hintObject, "HintText", 26);
            return hint;
        }
    } // namespace

    Engine::SceneObject* BuildTutorialOverlayTemplate(
        const std::string& name, std::shared_ptr<Core::Settings::ScreenSettings> screenSettings,
        const std::function<TutorialHint*(Engine::SceneObject& hintObject)>& buildHint)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        Place(root, {0, 0}, {1, 1});
        auto* canvas = root->AddComponent<Engine::UI::Canvas>();
        // With its own sorting, the overlay's place does not depend on the canvas it is put under.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TutorialOverlaySortingOrder);
        // Has to sit on the root, because Tutorial::SetupStart looks for the component on the
        // copied object itself and throws if it is absent.
        auto* overlay = root->AddComponent<TutorialOverlay>();

        Engine::SceneObject* focusObject = Engine::SceneObject::Create("FocusView", root);
        Place(focusObject, {0, 0}, {1, 1});
        auto* focus = focusObject->AddComponent<Components::FocusedRectView>();
        focus->ScreenSetings = std::move(screenSettings);
        focus->PropagateClickOnArea = false;
        // Needed for clicks: Attach returns without subscribing when the overlay has no focus
        // view.
        overlay->m_FocusView = focus;

        Engine::SceneObject* hintObject = Engine::SceneObject::Create("Hint", root);
        Place(hintObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {440, 140});
        // An empty buildHint selects the plain hint. A custom builder gets an object that is
        // already placed and still active, and may return null, since Default checks the holder
        // before using it.
        overlay->HintHolder = buildHint ? buildHint(*hintObject) : PlainHint(*hintObject);
        hintObject->SetActive(false);

        Engine::SceneObject* guideObject = Engine::SceneObject::Create("ClickGuide", root);
        Place(guideObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64});
        auto* guideImage = guideObject->AddComponent<Engine::UI::Image>();
        guideImage->SetColor({1, 1, 1, 0.9f});
        // The guide is drawn at the target, so it must let the taps through to what lies beneath.
        guideImage->SetRaycastTarget(false);
        overlay->ClickGuideHolder = guideObject->AddComponent<TutorialClickGuide>();
        guideObject->SetActive(false);

        Engine::SceneObject* navigationObject = Engine::SceneObject::Create("Navigation", root);
        Place(navigationObject, {0, 0}, {1, 1});
        auto* navigation = navigationObject->AddComponent<TutorialNavigation>();
        navigation->PreviousButton = NavigationButton(navigationObject, "PreviousButton", "<", {-100, 80});
        navigation->NextButton = NavigationButton(navigationObject, "NextButton", ">", {100, 80});
        overlay->NavigationHolder = navigation;
        return root;
    }
} // namespace Korvel::Framework::TutorialManager::OnBoarding

/*
 * Builds the tutorial campaign's view in code: a painted background, a star counter and two map
 * nodes. BuildTutorialCampaignView creates the root and calls Node for each map, which creates the
 * node's pictures and labels and hands its switches to a MapDetailView. No progress is read here;
 * marks that depend on it start hidden and are shown or hidden later through the bound switches.
 * Boxes are given as fractions of their parent, and later children lie over earlier ones, so the
 * order of creation is also the order of drawing.
 */
#include "CampaignViews.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Screens/VeyraEventToggle.h"

#include <array>
#include <string>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        using Screens::Stretch;
        using Screens::TemplateBox;
        using Screens::TemplateLabel;

        const Engine::Color Gold{1, 0.85f, 0.3f, 1};
        constexpr const char* StarPicture = "sprites/ui/star";

        // Shows or hides its object for a switch of the view.
        class ShownBySwitch final : public Engine::Behaviour<ShownBySwitch>
        {
        public:
            // Acts on the owner, so the component must sit on the very object that is to appear.
            // It is called while that object is inactive, which is how the object comes back.
            void Show() { Owner()->SetActive(true); }
            void Hide() { Owner()->SetActive(false); }
        };

        // A switch on `parent` that shows `shown` for true and hides it for false.
        Screens::VeyraEventToggle* SwitchShowing(Engine::SceneObject* parent, const char* name,
                                                 Engine::SceneObject* shown)
        {
            // The switch gets an object of its own beside the shown one. On the shown object it
            // would be deactivated together with it.
            auto* toggle = Engine::SceneObject::Create(name, parent)->AddComponent<Screens::VeyraEventToggle>();
            auto* target = shown->AddComponent<ShownBySwitch>();
            toggle->OnTrue.Bind(target, &ShownBySwitch::Show);
            toggle->OnFalse.Bind(target, &ShownBySwitch::Hide);
            // Hidden until the switch first reports true.
            shown->SetActive(false);
            return toggle;
        }

        Engine::UI::Image* Mark(Engine::SceneObject* parent, const char* name, Engine::Vector2 min, Engine::Vector2 max,
                                Engine::Color color)
        {
            Engine::UI::Image* image = TemplateBox(parent, name, min, max, color);
            // Marks lie over the node's button, some across its whole area, and would otherwise
            // take the clicks meant for it.
            image->SetRaycastTarget(false);
            return image;
        }

        // A star of the colour; a plain mark where the content has no star picture.
        Engine::UI::Image* StarMark(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                    Engine::Vector2 max, Engine::Color color)
        {
            Engine::UI::Image* image = Mark(parent, name, min, max, color);
            image->SetSprite(Engine::CatalogSprite(StarPicture));
            // The box is a fraction of its parent and need not have the picture's proportions;
            // this keeps the star from being stretched.
            image->SetPreserveAspect(true);
            return image;
        }

        // A map's node at the centre point given in the view's anchors: the map's picture, its
        // name, three progress stars, and its lock, current, new and completed marks.
        void Node(Engine::SceneObject* view, int32_t index, Engine::Vector2 at, const char* picture)
        {
            // Object names count from one while Index counts from zero: index 0 becomes "Map1".
            Engine::SceneObject* object = Engine::SceneObject::Create("Map" + std::to_string(index + 1), view);
            // Both anchors are the same point, so the node takes no size from the view. The size
            // delta alone makes it 170 by 170, whatever the width of the content.
            auto* rect = Stretch(object, at, at);
            rect->SetSizeDelta({170, 170});
            auto* node = object->AddComponent<MapDetailView>();
            node->Index = index;
            // This image keeps its raycast target, unlike the marks, and so gives the button its
            // clickable area. It also serves as the node's graphic when there is no picture.
            auto* graphic = object->AddComponent<Engine::UI::Image>();
            graphic->SetColor({0.36f, 0.5f, 0.34f, 1});
            node->Graphic = graphic;
            object->AddComponent<Engine::UI::Button>()->onClick.Bind(node, &MapDetailView::Click);
            Screens::AddEventSound(object, Screens::TemplateClips::Tap);

            // The ring reaches 8 percent past each side: 13.6 units on a node of 170, which makes
            // it 197.2 wide.
            Engine::SceneObject* current = Mark(object, "CurrentRing", {-0.08f, -0.08f}, {1.08f, 1.08f}, Gold)->Owner();
            current->SetSiblingIndex(0);
            // Paints the node's own green over the middle of the gold and leaves a rim of 0.07 *
            // 197.2, about 13.8 units, close to the overhang. As a child of the ring it disappears
            // with it.
            Mark(current, "Inner", {0.07f, 0.07f}, {0.93f, 0.93f}, {0.36f, 0.5f, 0.34f, 1});
            node->CurrentToggle = SwitchShowing(object, "CurrentToggle", current);
            // The map's picture over the current ring's inside.
            if (auto sprite = Engine::CatalogSprite(picture))
            {
                Engine::UI::Image* shown = Mark(object, "Picture", {0, 0}, {1, 1}, Engine::Color::White());
                shown->SetSprite(std::move(sprite));
                shown->SetPreserveAspect(true);
                // The picture now lies over the square, so it takes over as the node's graphic.
                node->Graphic = shown;
            }

            // Negative anchors hang the name below the node, from about 10 to 61 units under its
            // lower edge, and a quarter of the node's width past either side.
            Engine::UI::Text* name = TemplateLabel(object, "Name", "", 24, {-0.25f, -0.36f}, {1.25f, -0.06f});
            node->NameLabel = name;

            // One star per threshold, from left to right. Another entry would add a star, and the
            // spacing below would have to shrink to hold it.
            const std::array<float, 3> thresholds{0.3f, 0.6f, 0.98f};
            for (size_t i = 0; i < thresholds.size(); ++i)
            {
                // The stars start at 0.1, 0.38 and 0.66. Each is 0.24 wide, which leaves gaps of
                // 0.04 and ends the last at 0.9, so the row is centred.
                const float left = 0.1f + 0.28f * static_cast<float>(i);
                Engine::SceneObject* star =
                    StarMark(object, "Star", {left, 0.06f}, {left + 0.24f, 0.3f}, {0.2f, 0.2f, 0.24f, 1})->Owner();
                // The gold star lies inside the dark one, which remains as a rim when it is shown
                // and as the empty star when it is hidden.
                Engine::SceneObject* full = StarMark(star, "Full", {0.12f, 0.12f}, {0.88f, 0.88f}, Gold)->Owner();
                auto* point = star->AddComponent<ProgressPoint>();
                point->ProgressValue = thresholds[i];
                // Wired as in SwitchShowing, but the events come from the ProgressPoint. That one
                // sits on the dark star, which stays active while the gold one is hidden.
                auto* target = full->AddComponent<ShownBySwitch>();
                point->OnTrue.Bind(target, &ShownBySwitch::Show);
                point->OnFalse.Bind(target, &ShownBySwitch::Hide);
                full->SetActive(false);
                node->ProgressPoints.emplace_back(point);
            }

            // Takes the upper right corner from 0.72 on, while the "New" mark ends at 0.55, so the
            // two do not overlap if both are shown.
            Engine::SceneObject* completed = Mark(object, "Completed", {0.72f, 0.72f}, {1.02f, 1.02f}, Gold)->Owner();
            TemplateLabel(completed, "Label", "OK", 20)->SetColor({0.2f, 0.2f, 0.24f, 1});
            node->CompletedToggle = SwitchShowing(object, "CompletedToggle", completed);

            Engine::SceneObject* fresh =
                Mark(object, "New", {-0.05f, 0.78f}, {0.55f, 1.02f}, {0.75f, 0.25f, 0.22f, 1})->Owner();
            // The label starts empty because its text comes from the localization term, unlike the
            // fixed "OK" above.
            TemplateLabel(fresh, "Label", "", 20)->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm("Info/New");
            node->NewMapToggle = SwitchShowing(object, "NewMapToggle", fresh);

            // Created after the picture, stars and marks so that its shade dims them all. It lets
            // raycasts through, so a locked node still receives clicks.
            Engine::SceneObject* locked = Mark(object, "Locked", {0, 0}, {1, 1}, {0.05f, 0.05f, 0.08f, 0.7f})->Owner();
            TemplateLabel(locked, "Label", "", 22, {0, 0.35f}, {1, 0.65f})
                ->Owner()
                ->AddComponent<Engine::LocalizedText>()
                ->SetTerm("Button/Locked");
            node->LockedToggle = SwitchShowing(object, "LockedToggle", locked);

            // The last child, so the flash lies even over the lock. The node gets the object
            // itself instead of a switch for it.
            Engine::SceneObject* feedback = Mark(object, "ClickFeedback", {0, 0}, {1, 1}, {1, 1, 1, 0.25f})->Owner();
            feedback->SetActive(false);
            node->m_ClickFeedbackGO = feedback;
        }
    } // namespace

    Engine::SceneObject* BuildTutorialCampaignView()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TutorialCampaignView");
        // Over the whole scroll content, its origin at the left edge, so the nodes' x positions
        // are their distances from the content's start.
        auto* rect = Stretch(root);
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        root->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.32f, 0.46f, 1});
        auto* detail = root->AddComponent<CampaignDetail>();

        // The coast and the road from the landing inland.
        Mark(root, "Land", {0.1f, 0.08f}, {0.96f, 0.86f}, {0.42f, 0.55f, 0.32f, 1});
        // Runs from 0.28 to 0.74, the x positions of the two nodes below. Moving a node means
        // moving this end of the road as well.
        Mark(root, "Road", {0.28f, 0.44f}, {0.74f, 0.47f}, {0.66f, 0.56f, 0.38f, 1});

        Engine::SceneObject* counter =
            Mark(root, "StarCounter", {0.38f, 0.86f}, {0.62f, 0.98f}, {0.1f, 0.12f, 0.18f, 0.85f})->Owner();
        StarMark(counter, "Star", {0.06f, 0.2f}, {0.3f, 0.8f}, Gold);
        auto* panel = counter->AddComponent<CampaignInfoPanel>();
        Engine::UI::Text* completion = TemplateLabel(counter, "Completion", "", 26, {0.32f, 0}, {0.98f, 1});
        panel->m_CompletionText = completion;
        // Links the counter to the view's CampaignDetail, which sits on the root while the panel
        // sits on the counter.
        detail->m_CampaignInfoPanel = panel;

        // Both nodes and the counter stay in sight at either end of the scroll.
        Node(root, 0, {0.28f, 0.48f}, "sprites/campaign/landing");
        Node(root, 1, {0.74f, 0.48f}, "sprites/campaign/valley");
        return root;
    }
} // namespace Scripts::Runtime::Campaing

/*
 * Runs the challenges popup and builds its object tree in code. The popup has two faces in the
 * same area, the list of challenges and the view of one; a click on a row opens the view, and the
 * close button leads back. The helper functions assemble rows, counters, timers and toggles and
 * connect their references, and BuildTemplate joins them into the template that RegisterTemplate
 * registers. The row templates, the view and its info panel start hidden, which is the state the
 * click handlers build on.
 */
#include "game/Challenges/ChallengesScreen.h"

#include "ChallengeTemplateParts.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/IChallengesService.h"
#include "game/Challenges/Screen/ChallengeInfoWidgets.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

#include <string>

namespace Scripts::Runtime::Challenges
{
    // The list, a widget of the screen, is initialized by the screen's holder after the screen.
    void ChallengesScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ChallengesService = context.ServiceLocator().Get<IChallengesService>();
    }

    // Creates the rows before the screen appears and makes the screen their click handler. Nothing
    // here has to be waited for, so a completed task is returned.
    Engine::Task<> ChallengesScreen::OnSetupBeforeShow()
    {
        // Inside this class the plain name ChallengesPanel means the member, so the type needs its
        // namespace in front.
        if (Challenges::ChallengesPanel* panel = ChallengesPanel.Get())
            panel->Setup(this);
        return Engine::Task<>::CompletedTask();
    }

    void ChallengesScreen::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        if (Engine::UI::Button* close = CloseButton.Get())
            close->onClick.AddListener(Engine::Delegate<void()>(this, &ChallengesScreen::CloseClick));
        SetChallengesSeen();
    }

    // Removes the delegate that OnShow added. If it stayed, the next show would make one click run
    // CloseClick twice, leaving the view and closing the screen in one go.
    void ChallengesScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        if (Engine::UI::Button* close = CloseButton.Get())
            close->onClick.RemoveListener(Engine::Delegate<void()>(this, &ChallengesScreen::CloseClick));
    }

    // Swaps the list for the view of the clicked challenge. A missing row or view returns before
    // the list is hidden, so the screen isn't left empty.
    void ChallengesScreen::OnClicked(ChallengeWidget* row, int index)
    {
        (void)index;
        ChallengeViewWidget* view = ChallengeView.Get();
        if (row == nullptr || view == nullptr)
            return;
        view->Owner()->SetActive(true);
        if (Challenges::ChallengesPanel* panel = ChallengesPanel.Get())
            panel->Owner()->SetActive(false);
        view->Setup(row->GetData());
    }

    // Acts as a back button while the view is open: the first click returns to the list, and the
    // next one closes the screen.
    void ChallengesScreen::CloseClick()
    {
        ChallengeViewWidget* view = ChallengeView.Get();
        if (view != nullptr && view->Owner()->ActiveSelf())
        {
            view->Owner()->SetActive(false);
            if (Challenges::ChallengesPanel* panel = ChallengesPanel.Get())
            {
                panel->Owner()->SetActive(true);
                // Rewards may have been claimed in the view, so the rows' counters have to be read
                // again.
                panel->Refresh();
            }
            return;
        }
        if (Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder())
            holder->Close(ID);
    }

    // Clears the flag that the mini notification's badge is built from. Inactive entries are
    // skipped, as they may have no challenge to mark.
    void ChallengesScreen::SetChallengesSeen()
    {
        if (m_ChallengesService == nullptr)
            return;
        for (const ChallengeData& data : m_ChallengesService->GetChallenges())
            if (data.Active())
                data.ActiveChallenge->SetIsFreshStart(false);
    }

    namespace
    {
        using namespace Screens;

        constexpr const char* RewardPrefabsAddress = "assets/rewards/RewardPrefabService";
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        using namespace TemplateParts;

        // Returns the LocalizedText and not the label, because ChallengeDetailsWidget sets terms.
        // The label starts empty and waits for its term.
        Engine::LocalizedText* Term(Engine::SceneObject* parent, const char* name, int size, Engine::Vector2 anchorMin,
                                    Engine::Vector2 anchorMax)
        {
            Engine::UI::Text* text = TemplateLabel(parent, name, "", size, anchorMin, anchorMax);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            return text->Owner()->AddComponent<Engine::LocalizedText>();
        }

        // The counter of unclaimed rewards: a gold disc with the number.
        ChallengeRewardsNotificationWidget* Counter(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                    Engine::Vector2 anchorMax)
        {
            // The widget sits on the holder while ShowCount switches the disc below it, so the
            // widget's own object stays active at a count of 0.
            Engine::SceneObject* holder = Engine::SceneObject::Create("Notification", parent);
            Stretch(holder, anchorMin, anchorMax);
            auto* widget = holder->AddComponent<ChallengeRewardsNotificationWidget>();
            Engine::UI::Image* disc = TemplateBox(holder, "Badge", {0, 0}, {1, 1}, {0.8f, 0.2f, 0.2f, 1});
            TemplateLabel(disc->Owner(), "Count", "", 22, {0, 0}, {1, 1});
            auto* nested = disc->Owner()->AddComponent<Utils::NestedTexMesh>();
            nested->OnValidate();
            widget->NotificationDisplay = nested;
            // Starts hidden, the same state that a count of 0 gives.
            disc->Owner()->SetActive(false);
            return widget;
        }

        // Serves both faces: list rows ask for the short description, the view for the long one.
        // The icon ends at 0.18 of the width and the texts begin at 0.2, which leaves a narrow
        // gap.
        ChallengeDetailsWidget* Details(Engine::SceneObject* parent, bool longDescription, Engine::Vector2 anchorMin,
                                        Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Details", parent);
            Stretch(object, anchorMin, anchorMax);
            auto* details = object->AddComponent<ChallengeDetailsWidget>();
            details->LongDesc = longDescription;
            details->Icon = TemplateBox(object, "Icon", {0, 0.05f}, {0.18f, 0.95f}, Engine::Color::White());
            details->Icon->SetPreserveAspect(true);
            details->Name = Term(object, "Name", 26, {0.2f, 0.5f}, {1, 1});
            // Name refers to the LocalizedText, so the colour has to be set through the Text on
            // the same object.
            details->Name->Owner()->GetComponent<Engine::UI::Text>()->SetColor(Gold);
            details->Description = Term(object, "Description", 18, {0.2f, 0}, {1, 0.5f});
            return details;
        }

        ChallengeTimerWidget* Countdown(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                        Engine::Vector2 anchorMax)
        {
            Engine::UI::Text* text = TemplateLabel(parent, "Timer", "", 20, anchorMin, anchorMax);
            auto* timer = text->Owner()->AddComponent<ChallengeTimerWidget>();
            timer->Timer = text;
            return timer;
        }

        // A toggle that shows the object when true and hides it when false.
        Utils::VeyraActionToggle* ShowingToggle(Engine::SceneObject* holder, Engine::SceneObject* shown)
        {
            // The toggle and the object it controls can be different, so the ShownSwitch is added
            // to the shown object and the toggle's two events are bound to it.
            auto* toggle = holder->AddComponent<Utils::VeyraActionToggle>();
            auto* shownSwitch = shown->AddComponent<ShownSwitch>();
            toggle->OnToggleTrue.Bind(shownSwitch, &ShownSwitch::Show);
            toggle->OnToggleFalse.Bind(shownSwitch, &ShownSwitch::Hide);
            return toggle;
        }

        // A hidden gold label and, on a holder of its own named after it, the toggle that shows it.
        Utils::VeyraActionToggle* ToggledLabel(Engine::SceneObject* parent, const std::string& name, const char* text,
                                               Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            Engine::UI::Text* label = TemplateLabel(parent, name.c_str(), text, 22, anchorMin, anchorMax);
            label->SetColor(Gold);
            // The toggle needs a holder of its own, since hiding the label would also deactivate a
            // toggle placed on it. For the name Finished the holder is called FinishedToggle.
            Engine::SceneObject* holder = Engine::SceneObject::Create(name + "Toggle", parent);
            Utils::VeyraActionToggle* toggle = ShowingToggle(holder, label->Owner());
            label->Owner()->SetActive(false);
            return toggle;
        }

        ChallengeWidget* ChallengeRow(Engine::SceneObject* parent)
        {
            Engine::UI::Image* back = TemplateBox(parent, "ChallengeRow", {0, 0}, {1, 1}, RowColor);
            // The anchors only say how the row fills its parent; the height a layout group should
            // give it comes from this element.
            back->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(150);
            auto* row = back->Owner()->AddComponent<ChallengeWidget>();
            row->Details = Details(back->Owner(), false, {0.03f, 0.4f}, {0.8f, 0.95f});
            row->Timer = Countdown(back->Owner(), {0.2f, 0.05f}, {0.62f, 0.38f});
            row->Notification = Counter(back->Owner(), {0.86f, 0.66f}, {0.97f, 0.94f});
            row->EnterButton = TemplateButton(back->Owner(), "Enter", "Enter", {0.64f, 0.06f}, {0.97f, 0.4f});
            // The toggle sits on the row and hides just the button, so a challenge that isn't
            // active stays in the list but offers no way in.
            row->ChallengeActiveToggle = ShowingToggle(back->Owner(), row->EnterButton->Owner());
            row->FinishedToggle = ToggledLabel(back->Owner(), "Finished", "Done", {0.64f, 0.4f}, {0.86f, 0.64f});
            return row;
        }

        // Builds the template for one reward step: points and progress on the left, the reward in
        // the middle, and the claim button or claimed mark on the right.
        ChallengeRewardWidget* RewardRow(Engine::SceneObject* parent)
        {
            Engine::UI::Image* back = TemplateBox(parent, "RewardRow", {0, 0}, {1, 1}, RowColor);
            back->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(110);
            auto* row = back->Owner()->AddComponent<ChallengeRewardWidget>();
            row->PointCount = TemplateLabel(back->Owner(), "Points", "", 24, {0.02f, 0.55f}, {0.2f, 0.95f});
            row->PointIcon =
                TemplateBox(back->Owner(), "PointIcon", {0.2f, 0.6f}, {0.28f, 0.9f}, Engine::Color::White());
            Engine::UI::Image* bar =
                TemplateBox(back->Owner(), "Bar", {0.03f, 0.15f}, {0.3f, 0.45f}, {0.1f, 0.1f, 0.12f, 1});
            Engine::UI::Image* fill = TemplateBox(bar->Owner(), "Fill", {0, 0}, {1, 1}, {0.3f, 0.7f, 0.35f, 1});
            // SetProgress changes the fill amount, so the image has to be of the filled type. The
            // horizontal method makes it grow along the bar.
            fill->SetType(Engine::UI::Image::Type::Filled);
            fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            fill->SetRaycastTarget(false);
            row->Progress = fill;
            Engine::SceneObject* reward = Engine::SceneObject::Create("Reward", back->Owner());
            Stretch(reward, {0.33f, 0.04f}, {0.66f, 0.96f});
            // This empty area becomes the parent of the reward view, which SetReward stretches to
            // its full size.
            row->RewardParent = reward;
            // The holder is what gets shown and hidden, and Button() searches below it, so the
            // button has to be its child.
            Engine::SceneObject* claimHolder = Engine::SceneObject::Create("ClaimButton", back->Owner());
            Stretch(claimHolder, {0.7f, 0.2f}, {0.97f, 0.8f});
            TemplateButton(claimHolder, "Claim", "Claim", {0, 0}, {1, 1});
            row->ClaimButton = claimHolder;
            claimHolder->SetActive(false);
            // Uses the same rectangle as the claim button, which works because SetupPrefab shows
            // at most one of the two.
            row->ClaimedToggle = ToggledLabel(back->Owner(), "Claimed", "Claimed", {0.7f, 0.2f}, {0.97f, 0.8f});
            return row;
        }

        // Builds the view with the rewards in front: their panel is active and their tab disabled,
        // while the info panel is hidden and its tab enabled. RewardsClick and InfoClick return
        // early when their target is already active, so panels and tabs have to start out
        // matching.
        ChallengeViewWidget* ViewFace(Engine::SceneObject* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("ChallengeView", parent);
            Stretch(object, {0.03f, 0.12f}, {0.97f, 0.9f});
            auto* view = object->AddComponent<ChallengeViewWidget>();
            view->Details = Details(object, true, {0, 0.84f}, {0.84f, 1});
            view->Notification = Counter(object, {0.88f, 0.9f}, {0.99f, 0.99f});
            view->Timer = Countdown(object, {0, 0.78f}, {0.5f, 0.84f});
            view->ChallengePoints = TemplateLabel(object, "Points", "0", 28, {0.55f, 0.78f}, {0.85f, 0.84f});
            view->ChallengePoints->SetColor(Gold);
            view->ChallengePointIcon =
                TemplateBox(object, "PointIcon", {0.86f, 0.78f}, {0.94f, 0.84f}, Engine::Color::White());
            view->RewardsNavigation = TemplateButton(object, "RewardsTab", "Rewards", {0, 0.7f}, {0.49f, 0.77f});
            view->InfoNavigation = TemplateButton(object, "InfoTab", "Info", {0.51f, 0.7f}, {1, 0.77f});
            view->RewardsNavigation->SetInteractable(false);

            Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", object);
            Stretch(rewards, {0, 0}, {1, 0.69f});
            auto* panel = rewards->AddComponent<ChallengeRewardsPanel>();
            panel->m_RewardPrefab = Engine::AssetLink<Rewards::Views::RewardPrefabService>(RewardPrefabsAddress);
            Engine::SceneObject* steps = Engine::SceneObject::Create("Steps", rewards);
            // The steps begin at 0.13 of the height and the claim-all button ends at 0.11, so the
            // two don't overlap.
            Stretch(steps, {0, 0.13f}, {1, 1});
            Column(steps);
            panel->PanelContent = steps;
            // The template row is placed under the panel and not under Steps, which keeps it out
            // of the column of real rows.
            ChallengeRewardWidget* rewardRow = RewardRow(rewards);
            rewardRow->Owner()->SetActive(false);
            panel->Prefab = rewardRow;
            panel->ClaimAll = TemplateButton(rewards, "ClaimAll", "Claim all", {0.25f, 0}, {0.75f, 0.11f});
            view->ChallanegneRewards = panel;

            Engine::SceneObject* info = Engine::SceneObject::Create("Info", object);
            Stretch(info, {0, 0}, {1, 0.69f});
            auto* infoPanel = info->AddComponent<ChallengeInfoPanel>();
            // The panel's own object is the parent for the info prefab, so switching the panel off
            // hides the loaded content with it.
            infoPanel->InfoParent = info;
            info->SetActive(false);
            view->Info = infoPanel;
            // Hidden until a row is clicked; CloseClick also reads this state to decide between
            // going back and closing.
            object->SetActive(false);
            return view;
        }
    } // namespace

    // Creates the popup under a template root and sets the references the screen later reads
    // through Get(). A part whose reference is left unset here is skipped by the null checks in
    // the handlers, without an error.
    Engine::SceneObject* ChallengesScreen::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChallengesScreen");
        auto* screen = AddPopupOverCanvas<ChallengesScreen>(root);
        screen->m_IsTransparentScreen = true;
        Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.03f, 0.05f}, {0.97f, 0.95f}, PanelColor);
        TemplateLabel(panel->Owner(), "Caption", "Challenges", 36, {0, 0.92f}, {1, 0.99f})->SetColor(Gold);

        Engine::SceneObject* list = Engine::SceneObject::Create("ChallengesPanel", panel->Owner());
        // The same rectangle as in ViewFace, so the list and the view replace each other in place.
        Stretch(list, {0.03f, 0.12f}, {0.97f, 0.9f});
        auto* rows = list->AddComponent<Challenges::ChallengesPanel>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Rows", list);
        Stretch(content);
        Column(content);
        rows->PanelContent = content;
        // As with the reward steps, the template row is kept beside the content object and
        // inactive, so it isn't laid out among the real rows.
        ChallengeWidget* row = ChallengeRow(list);
        row->Owner()->SetActive(false);
        rows->Prefab = row;
        screen->ChallengesPanel = rows;
        screen->ChallengeView = ViewFace(panel->Owner());
        screen->CloseButton = TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.1f});
        return root;
    }

    // Has to run before the screen is requested by TemplateAddress. The builder is passed as a
    // function, and the info templates are registered in the same call.
    void ChallengesScreen::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &ChallengesScreen::BuildTemplate, true);
        InfoTemplates::Register();
    }
} // namespace Scripts::Runtime::Challenges

/*
 * Builds in code the widget trees for a player row, a strip of rewards and a row that pairs a rank
 * range with its rewards. Each builder creates scene objects under the given parent, places them
 * by anchors running from 0 to 1 across that parent, and stores the parts in the script
 * component's fields. The scripts fill in the texts and pictures afterwards, so labels start
 * empty. BuildRangeRewardRow reuses BuildLeaderboardRewardsPanel, and the returned pointers belong
 * to components in the scene.
 */
#include "game/Leaderboard/LeaderboardTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        using Scripts::Runtime::Screens::Stretch;
        using Scripts::Runtime::Screens::TemplateLabel;

        Engine::UI::Image* Box(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* image = object->AddComponent<Engine::UI::Image>();
            image->SetColor(color);
            // Pictures made here ignore touches, so one lying over a row does not take the tap
            // meant for the row's button.
            image->SetRaycastTarget(false);
            return image;
        }
    } // namespace

    PlayerLeaderboardRowScript* BuildPlayerLeaderboardRow(
        Engine::SceneObject* parent,
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::BoolBasedGraphic> background)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("LeaderboardRow", parent);
        Stretch(root);
        auto* image = root->AddComponent<Engine::UI::Image>();
        image->SetColor({0.18f, 0.21f, 0.29f, 1});
        auto* row = root->AddComponent<PlayerLeaderboardRowScript>();
        row->Background = image;
        row->BackgroundGraphic = std::move(background);
        // The row component must already exist here, because the click is bound to that instance.
        root->AddComponent<Engine::UI::Button>()->onClick.Bind(row, &PlayerLeaderboardRowScript::OnClick);

        row->RankLabel = TemplateLabel(root, "Rank", "", 26, {0.02f, 0.1f}, {0.16f, 0.9f});
        row->RankUpImage = Box(root, "RankUp", {0.17f, 0.3f}, {0.22f, 0.7f}, {0.35f, 0.8f, 0.4f, 1});
        row->UsernameLabel = TemplateLabel(root, "Username", "", 26, {0.24f, 0.1f}, {0.74f, 0.9f});
        row->UsernameLabel->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        row->ScoreText = TemplateLabel(root, "Score", "", 26, {0.76f, 0.1f}, {0.97f, 0.9f});
        row->ScoreText->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
        return row;
    }

    LeaderboarRewardsPanel* BuildLeaderboardRewardsPanel(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                         Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", parent);
        Stretch(rewards, anchorMin, anchorMax);
        auto* layout = rewards->AddComponent<Engine::UI::HorizontalLayout>();
        layout->SetSpacing(8);
        layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleRight);
        // Width is controlled but not stretched, so rewards keep the preferred width of their
        // LayoutElement and gather at the right; height is stretched to fill the strip.
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(true);
        auto* panel = rewards->AddComponent<LeaderboarRewardsPanel>();
        panel->PanelContent = rewards;

        // The reward template the panel copies, kept hidden beside the rewards.
        Engine::SceneObject* reward = Engine::SceneObject::Create("RewardTemplate", parent);
        Stretch(reward, {0, 0}, {0, 0});
        auto* element = reward->AddComponent<Engine::UI::LayoutElement>();
        // Preferred and minimum width are equal, so a crowded strip does not squeeze a reward. Of
        // the 96 units the icon takes 0.4, about 38, and the count starts at 0.42, about 40.
        element->SetPreferredWidth(96);
        element->SetMinWidth(96);
        auto* view = reward->AddComponent<LeaderboardReward>();
        view->RewardIcon = Box(reward, "Icon", {0, 0}, {0.4f, 1}, {1, 1, 1, 1});
        view->RewardIcon->SetPreserveAspect(true);
        view->Count = TemplateLabel(reward, "Count", "", 22, {0.42f, 0}, {1, 1});
        view->Count->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        reward->SetActive(false);
        panel->Prefab = view;
        return panel;
    }

    // The range text ends at 0.4 of the width and the rewards begin at 0.42, which keeps the two
    // apart. The background takes no touches, as this row has no click of its own.
    RangeRewardRow* BuildRangeRewardRow(Engine::SceneObject* parent)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("RangeRewardRow", parent);
        Stretch(root);
        auto* range = root->AddComponent<RangeRewardRow>();
        range->Background = root->AddComponent<Engine::UI::Image>();
        range->Background->SetColor({0.18f, 0.21f, 0.29f, 1});
        range->Background->SetRaycastTarget(false);
        range->RangeText = TemplateLabel(root, "Range", "", 24, {0.02f, 0.1f}, {0.4f, 0.9f});

        range->ReweardsPanel = BuildLeaderboardRewardsPanel(root, {0.42f, 0.1f}, {0.98f, 0.9f});
        return range;
    }
} // namespace Scripts::Runtime::Leaderboard

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        struct ResultPanel
        {
            Engine::UI::Text* Rank = nullptr;
            LeaderboarRewardsPanel* Rewards = nullptr;
            Engine::UI::Button* Claim = nullptr;
        };

        // Both results read alike: a caption, the place, its rewards in a row and the claim button.
        ResultPanel BuildResultPanel(Engine::SceneObject* root, const char* caption, const char* placeCaption)
        {
            Engine::SceneObject* panel =
                Screens::TemplateBox(root, "Panel", {0.08f, 0.28f}, {0.92f, 0.72f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
            Screens::TemplateLabel(panel, "Caption", caption, 34, {0, 0.82f}, {1, 0.97f})
                ->SetColor({1, 0.85f, 0.3f, 1});
            Screens::TemplateLabel(panel, "PlaceCaption", placeCaption, 24, {0.04f, 0.68f}, {0.96f, 0.8f});
            ResultPanel result;
            result.Rank = Screens::TemplateLabel(panel, "Rank", "", 40, {0.04f, 0.5f}, {0.96f, 0.68f});
            result.Rewards = BuildLeaderboardRewardsPanel(panel, {0.1f, 0.27f}, {0.9f, 0.47f});
            Engine::UI::Image* claim =
                Screens::TemplateBox(panel, "Claim", {0.3f, 0.05f}, {0.7f, 0.22f}, {0.3f, 0.55f, 0.3f, 1});
            Screens::TemplateLabel(claim->Owner(), "Label", "Claim", 26);
            Screens::AddEventSound(claim->Owner(), Screens::TemplateClips::Tap);
            result.Claim = claim->Owner()->AddComponent<Engine::UI::Button>();
            return result;
        }

    } // namespace

    Engine::SceneObject* BuildLeagueEndedPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("LeaderboardLeagueEndedPopup");
        auto* popup = Screens::AddPopupOverCanvas<Screens::Popups::LeaderboardLeagueEndedPopup>(root);
        popup->m_IsTransparentScreen = true;
        ResultPanel panel = BuildResultPanel(root, "League ended", "Your place");
        popup->RankText = panel.Rank;
        popup->RewardsPanel = panel.Rewards;
        panel.Claim->onClick.Bind(popup, &Screens::Popups::LeaderboardLeagueEndedPopup::Claim);
        return root;
    }

    Engine::SceneObject* BuildCompetitionFinishedPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CompetitionFinishedPopup");
        auto* popup = Screens::AddPopupOverCanvas<Screens::Popups::CompetitionFinishedPopup>(root);
        popup->m_IsTransparentScreen = true;
        ResultPanel panel = BuildResultPanel(root, "Competition finished", "Your rank");
        popup->RankText = panel.Rank;
        popup->RewardsPanel = panel.Rewards;
        panel.Claim->onClick.Bind(popup, &Screens::Popups::CompetitionFinishedPopup::Claim);
        return root;
    }
} // namespace Scripts::Runtime::Leaderboard

namespace Scripts::Runtime::Screens::Popups
{
    void LeaderboardLeagueEndedPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &Leaderboard::BuildLeagueEndedPopup, true);
    }

    void CompetitionFinishedPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &Leaderboard::BuildCompetitionFinishedPopup, true);
    }
} // namespace Scripts::Runtime::Screens::Popups

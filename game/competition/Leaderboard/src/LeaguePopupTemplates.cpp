/*
 * Builds the popup shown when a league ends, the one for a finished competition and the one for a
 * new arena, and registers their builders under each popup's template address. A builder creates a
 * template root, adds the popup component over a canvas, then builds the panel and wires its parts
 * and button to that component. The two result popups share BuildResultPanel and differ in
 * captions and popup type. Texts that depend on the player or arena start empty and are left to
 * the popup scripts.
 */
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/UnlocksPanel.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Leaderboard/ArenaHeader.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/Leaderboard/NewArenaPopup.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <string>

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        constexpr const char* ArenasAddress = "assets/arena/BattleArenas";
        const Engine::Color CaptionColor{1, 0.85f, 0.3f, 1};
        const Engine::Color ButtonColor{0.3f, 0.55f, 0.3f, 1};

        // A label that shows its term's text; the English words stay as the fallback.
        Engine::UI::Text* TermLabel(Engine::SceneObject* parent, const char* name, const char* term,
                                    const char* english, int size, Engine::Vector2 anchorMin = {0, 0},
                                    Engine::Vector2 anchorMax = {1, 1})
        {
            Engine::UI::Text* label = Screens::TemplateLabel(parent, name, english, size, anchorMin, anchorMax);
            // The English text is already on the label before the term is attached, so the label
            // has something to show if the term gives no text.
            label->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
            return label;
        }

        // Makes the box, its caption and the tap sound, and returns the button without a click
        // handler; the caller has to bind one.
        Engine::UI::Button* TemplateButton(Engine::SceneObject* parent, const char* term, const char* english,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            Engine::UI::Image* box = Screens::TemplateBox(parent, "Button", anchorMin, anchorMax, ButtonColor);
            TermLabel(box->Owner(), "Label", term, english, 26);
            Screens::AddEventSound(box->Owner(), Screens::TemplateClips::Tap);
            return box->Owner()->AddComponent<Engine::UI::Button>();
        }

        // Hands the parts that a popup must wire from BuildResultPanel to its caller. The pointers
        // own nothing: the objects belong to the tree under the popup's root.
        struct ResultPanel
        {
            Engine::UI::Text* Rank = nullptr;
            LeaderboarRewardsPanel* Rewards = nullptr;
            Engine::UI::Button* Claim = nullptr;
        };

        // Both results read alike: a caption, the place, its rewards in a row and the claim button.
        ResultPanel BuildResultPanel(Engine::SceneObject* root, const char* captionTerm, const char* caption,
                                     const char* placeTerm, const char* placeCaption)
        {
            Engine::SceneObject* panel =
                Screens::TemplateBox(root, "Panel", {0.08f, 0.28f}, {0.92f, 0.72f}, PanelColor)->Owner();
            // The blocks are stacked from the top in anchor bands that do not overlap: caption
            // 0.82 to 0.97, place caption 0.68 to 0.8, rank 0.5 to 0.68, rewards 0.27 to 0.47 and
            // button 0.05 to 0.22. Enlarging one means moving its neighbours.
            TermLabel(panel, "Caption", captionTerm, caption, 34, {0, 0.82f}, {1, 0.97f})->SetColor(CaptionColor);
            TermLabel(panel, "PlaceCaption", placeTerm, placeCaption, 24, {0.04f, 0.68f}, {0.96f, 0.8f});
            ResultPanel result;
            result.Rank = Screens::TemplateLabel(panel, "Rank", "", 40, {0.04f, 0.5f}, {0.96f, 0.68f});
            result.Rewards = BuildLeaderboardRewardsPanel(panel, {0.1f, 0.27f}, {0.9f, 0.47f});
            result.Claim = TemplateButton(panel, "Button/Claim", "Claim", {0.3f, 0.05f}, {0.7f, 0.22f});
            // TemplateButton names its object "Button"; the new name lets this one be told apart
            // in the tree.
            result.Claim->Owner()->SetName("Claim");
            return result;
        }

        // A row that lines its items up from the middle at their own sizes.
        Engine::SceneObject* CentredRow(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                        Engine::Vector2 anchorMax, float spacing)
        {
            Engine::SceneObject* row = Engine::SceneObject::Create(name, parent);
            Screens::Stretch(row, anchorMin, anchorMax);
            auto* layout = row->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetSpacing(spacing);
            layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
            // Size control and forced stretching are both off, unlike in the rewards strip, so
            // children must bring a size of their own, as the card template does with 100 by 120.
            layout->SetChildControlWidth(false);
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandWidth(false);
            layout->SetChildForceExpandHeight(false);
            return row;
        }

        // One unlocked card's template, kept hidden beside the cards: a frame in the card's
        // rarity colour, its icon and its name; the background tells the card's kind.
        Screens::UsedCardPrefab* UnlockedCardTemplate(Engine::SceneObject* parent, const char* name,
                                                      Engine::Color background)
        {
            Engine::SceneObject* item = Engine::SceneObject::Create(name, parent);
            // With both anchors in the same corner the parent's size no longer counts, so the size
            // delta set next is the card's full size.
            auto* rect = Screens::Stretch(item, {0, 0}, {0, 0});
            rect->SetSizeDelta({100, 120});
            auto* view = item->AddComponent<Screens::UsedCardPrefab>();
            Engine::UI::Image* frame = Screens::TemplateBox(item, "Frame", {0, 0}, {1, 1}, Engine::Color::White());
            frame->SetRaycastTarget(false);
            view->ColorObjects.emplace_back(frame->Owner());
            // Lies over the frame and is inset by 0.04 on each side, so a rim of the frame stays
            // visible: 4 units at the sides and 4.8 at top and bottom of a 100 by 120 card. The
            // order of creation matters, since later siblings are drawn on top.
            Engine::UI::Image* inner =
                Screens::TemplateBox(item, "Background", {0.04f, 0.04f}, {0.96f, 0.96f}, background);
            inner->SetRaycastTarget(false);
            Engine::UI::Image* icon =
                Screens::TemplateBox(item, "Icon", {0.1f, 0.3f}, {0.9f, 0.92f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            view->CardGraphic = icon;
            view->CardName = Screens::TemplateLabel(item, "Name", "", 14, {0.04f, 0.04f}, {0.96f, 0.28f});
            // Switched off so that the template itself is not seen among the cards.
            item->SetActive(false);
            return view;
        }

    } // namespace

    // The popup component is added before the panel because the claim button is bound to that
    // instance. RankText and RewardsPanel must be set here, as the popup's setup skips whichever
    // of them is missing.
    Engine::SceneObject* BuildLeagueEndedPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("LeaderboardLeagueEndedPopup");
        auto* popup = Screens::AddPopupOverCanvas<Screens::Popups::LeaderboardLeagueEndedPopup>(root);
        popup->m_IsTransparentScreen = true;
        ResultPanel panel =
            BuildResultPanel(root, "Leaderboard/league_ended", "League ended", "Leaderboard/your_place", "Your place");
        popup->RankText = panel.Rank;
        popup->RewardsPanel = panel.Rewards;
        panel.Claim->onClick.Bind(popup, &Screens::Popups::LeaderboardLeagueEndedPopup::Claim);
        return root;
    }

    // Has the same layout as the league popup, so a change in BuildResultPanel alters both.
    Engine::SceneObject* BuildCompetitionFinishedPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CompetitionFinishedPopup");
        auto* popup = Screens::AddPopupOverCanvas<Screens::Popups::CompetitionFinishedPopup>(root);
        popup->m_IsTransparentScreen = true;
        ResultPanel panel = BuildResultPanel(root, "Competitions/competition_finished", "Competition finished",
                                             "Competitions/your_rank", "Your rank");
        popup->RankText = panel.Rank;
        popup->RewardsPanel = panel.Rewards;
        panel.Claim->onClick.Bind(popup, &Screens::Popups::CompetitionFinishedPopup::Claim);
        return root;
    }

    // The panel is divided from top to bottom into caption, arena, move label, rewards, unlocked
    // cards and the OK button. The parts that change with the arena are handed to the popup, its
    // ArenaHeader or its UnlocksPanel; the captions and the button stay as built.
    Engine::SceneObject* BuildNewArenaPopup()
    {
        using Screens::Popups::NewArenaPopup;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("NewArenaPopup");
        auto* popup = Screens::AddPopupOverCanvas<NewArenaPopup>(root);
        popup->m_IsTransparentScreen = true;
        // Stores a link made from the address, so the builder does not need the prefab service
        // itself.
        popup->RewardPrefabs = Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService>(
            std::string(Screens::Rewards::BattleRewardPrefabsAddress));
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.04f, 0.04f}, {0.96f, 0.96f}, PanelColor)->Owner();
        TermLabel(panel, "Caption", "Info/Arena_Reached", "Your arena", 34, {0, 0.93f}, {1, 0.99f})
            ->SetColor(CaptionColor);

        // The arena: a golden frame around its picture for a new one, its number and name.
        Engine::SceneObject* decoration = Engine::SceneObject::Create("NewArenaDecoration", panel);
        // Created before the arena details so that it lies behind the picture. The picture's
        // anchors are relative to ArenaDetails: across, 0.04 + 0.92 * 0.36 is about 0.37 and 0.04
        // + 0.92 * 0.64 about 0.63 of the panel, inside the frame's 0.3 to 0.7. Upwards it runs
        // from about 0.77 to 0.91, inside 0.76 to 0.93. Moving either object means checking these
        // sums again.
        Screens::Stretch(decoration, {0.3f, 0.76f}, {0.7f, 0.93f});
        decoration->AddComponent<Engine::UI::Image>()->SetColor(CaptionColor);
        decoration->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        popup->NewArenaDecoration = decoration;
        Engine::SceneObject* arena = Engine::SceneObject::Create("ArenaDetails", panel);
        Screens::Stretch(arena, {0.04f, 0.71f}, {0.96f, 0.92f});
        auto* header = arena->AddComponent<ArenaHeader>();
        // The header gets its own link to the arena repository, apart from the popup's link to the
        // reward prefabs.
        header->Arenas = Engine::AssetLink<Configuration::ArenaObjectRepository>(std::string(ArenasAddress));
        Engine::UI::Image* icon =
            Screens::TemplateBox(arena, "ArenaIcon", {0.36f, 0.3f}, {0.64f, 0.97f}, Engine::Color::White());
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        header->ArenaIcon = icon;
        header->ArenaRank = Screens::TemplateLabel(arena, "ArenaRank", "", 30, {0.04f, 0.4f}, {0.3f, 0.9f});
        header->ArenaName = Screens::TemplateLabel(arena, "ArenaName", "", 28, {0.04f, 0.02f}, {0.96f, 0.26f});
        popup->ArenaDetails = header;
        popup->MoveLabbel = Screens::TemplateLabel(panel, "MoveLabel", "", 24, {0.04f, 0.66f}, {0.96f, 0.71f});

        // The arena's rewards, each view at its own size in one centred row.
        Engine::SceneObject* rewards = Engine::SceneObject::Create("RewardArea", panel);
        Screens::Stretch(rewards, {0.02f, 0.36f}, {0.98f, 0.66f});
        // The popup gets both levels: RewardArea is the whole block, RewardPanel the centred row
        // inside it.
        popup->RewardArea = rewards;
        popup->RewardPanel = CentredRow(rewards, "RewardPanel", {0, 0}, {1, 1}, 12);

        // The cards the arena unlocks, with their caption.
        Engine::SceneObject* unlocks = Engine::SceneObject::Create("Unlocks", panel);
        Screens::Stretch(unlocks, {0.02f, 0.12f}, {0.98f, 0.35f});
        TermLabel(unlocks, "Caption", "Info/Unlocked_cards", "New cards", 22, {0, 0.8f}, {1, 1});
        auto* unlocksPanel = unlocks->AddComponent<Screens::UnlocksPanel>();
        // The row ends at 0.8 of the block's height, where the caption begins. The three templates
        // below are children of the block, not of this row, so they take no place among the
        // centred cards.
        unlocksPanel->PanelContent = CentredRow(unlocks, "Cards", {0, 0}, {1, 0.8f}, 10);
        // The unit, spell and hero templates share one layout and differ in name and background
        // colour, so a change in UnlockedCardTemplate reaches all three kinds.
        unlocksPanel->Prefab = UnlockedCardTemplate(unlocks, "UnitTemplate", {0.16f, 0.19f, 0.26f, 1});
        unlocksPanel->SpellPrefab = UnlockedCardTemplate(unlocks, "SpellTemplate", {0.18f, 0.16f, 0.32f, 1});
        unlocksPanel->HeroPrefab = UnlockedCardTemplate(unlocks, "HeroTemplate", {0.3f, 0.2f, 0.14f, 1});
        popup->UnlocksPanel = unlocksPanel;

        // The returned button is not kept in a field; the popup needs only the click, which goes
        // straight to Close.
        TemplateButton(panel, "Button/OK", "OK", {0.3f, 0.02f}, {0.7f, 0.1f})
            ->onClick.Bind(popup, &NewArenaPopup::Close);
        return root;
    }
} // namespace Scripts::Runtime::Leaderboard

namespace Scripts::Runtime::Screens::Popups
{
    // Passes the builder function rather than a finished tree. This has to run before the popup is
    // requested by its address.
    void LeaderboardLeagueEndedPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &Leaderboard::BuildLeagueEndedPopup, true);
    }

    // The address is this class's own TemplateAddress, so the builder given here must be the one
    // that adds a CompetitionFinishedPopup.
    void CompetitionFinishedPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &Leaderboard::BuildCompetitionFinishedPopup, true);
    }

    // Pairs the arena popup's address with BuildNewArenaPopup, the builder that wires all the
    // fields set above.
    void NewArenaPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &Leaderboard::BuildNewArenaPopup, true);
    }
} // namespace Scripts::Runtime::Screens::Popups

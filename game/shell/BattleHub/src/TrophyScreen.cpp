/*
 * Runs the league screen and builds the template it is made from. BuildTemplate creates the object
 * tree and stores the parts in the screen's references; Initialize fetches the services;
 * OnSetupBeforeShow fills the panels and the list from them; OnShow and OnHide attach and detach
 * the countdown. Services and references are tested for null before use, so a missing one leaves
 * its part of the screen unfilled. The row click handler stays attached from Initialize to
 * DeInitialize, while the timer handler lives only while the screen is shown.
 */
#include "game/BattleHub/TrophyScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Timers/ITimer.h"

#include <algorithm>

namespace Scripts::Runtime::Screens
{
    using RowClick = Leaderboard::PlayerLeaderboardRowScript::RowClick;

    // Stores what the locator returns without checking it, so the methods that use these pointers
    // later test them for null. The panel is given the context here, ahead of the Init call that
    // OnSetupBeforeShow makes with the statistics.
    void TrophyScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_PlayerLeaderboardService = locator.Get<PlayerSetup::IPlayerLeaderBoardService>();
        *m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        *m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        *m_GameStats = locator.Get<Analytics::IGameStatsTrackingService>();
        *m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        // The type is spelled in full because the member of the same name hides it inside this
        // class.
        if (Scripts::Runtime::Screens::MostUsedPanel* panel = MostUsedPanel.Get())
            panel->Initialize(context);
        // The click event is static and shared by the rows, not owned by this screen. The flag
        // keeps a repeated Initialize from adding the handler twice, which would handle one click
        // two times.
        if (!*m_RowClicksSubscribed)
        {
            Leaderboard::PlayerLeaderboardRowScript::OnLeaderboardRowClick().Add(
                {this, &TrophyScreen::OnLeaderboardRowClick});
            *m_RowClicksSubscribed = true;
        }
    }

    // Can run more than once: the flag and the timer pointer are reset on the first pass, so a
    // second pass removes nothing. OnDestroy relies on this when the screen was already shut down.
    void TrophyScreen::DeInitialize()
    {
        // The static event outlives this object, so a handler left in it would be called on a
        // destroyed screen.
        if (*m_RowClicksSubscribed)
            Leaderboard::PlayerLeaderboardRowScript::OnLeaderboardRowClick().Remove(
                {this, &TrophyScreen::OnLeaderboardRowClick});
        *m_RowClicksSubscribed = false;
        Unsubscribe();
    }

    void TrophyScreen::OnDestroy()
    {
        DeInitialize();
        BaseLeadeboardScreen::OnDestroy();
    }

    // Looks the rewards up by the board's current rank on each call, so a new rank is picked up at
    // the next setup. Returns null when the service, its board or the rewards config is absent,
    // and OnSetupBeforeShow passes that null on to SetupScrollerRewards.
    const Korvel::Framework::MetaRewards::RangeBasedRewards* TrophyScreen::GetRewards() const
    {
        const PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
        const Leaderboard::PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
        const Leaderboard::ArenaLeadearboardRewardsConfig* config = LeaderboardRewards.Get();
        if (board == nullptr || config == nullptr)
            return nullptr;
        return config->GetRewards(board->CurrentRank);
    }

    // Returns the first row's name, then two names drawn at random. A null or empty board gives
    // three empty strings, so the caller can index the result without checking the board.
    std::array<std::string, 3> TrophyScreen::PickBestPlayers(const Leaderboard::PlayerLeaderboard* board)
    {
        std::array<std::string, 3> names;
        if (board == nullptr || board->Players.empty())
            return names;
        // A row pointer may be null, and such a row yields an empty name. The index is not checked
        // here; the callers keep it within the board.
        auto nameAt = [board](size_t index)
        {
            const auto& row = board->Players[index];
            return row != nullptr ? row->Username : std::string();
        };
        names[0] = nameAt(0);
        // A short board draws from what it has.
        const int drawnFrom = std::min(BestPlayersDrawnFrom, static_cast<int>(board->Players.size()));
        // The two draws are independent and their range starts at row 0, so a name can repeat and
        // can equal names[0]. With a single row drawnFrom is at most 1. A fresh draw is made on
        // each call, so the names may differ between two setups of the same board.
        names[1] = nameAt(static_cast<size_t>(Engine::Random::Range(0, drawnFrom)));
        names[2] = nameAt(static_cast<size_t>(Engine::Random::Range(0, drawnFrom)));
        return names;
    }

    // Does all its work before returning, hence the completed task: nothing is left running when
    // the caller gets it. It is called for each setup, so figures changed since the last one are
    // read again.
    Engine::Task<> TrophyScreen::OnSetupBeforeShow()
    {
        UI::Navigation::NavigationPanel* bar = NavigationPanel.Get();
        if (bar != nullptr)
            bar->ShowBar(true);
        // The rewards go to the scroller before Setup gives it the row count.
        SetupScrollerRewards(InfinityScroller.Get(), GetRewards());

        const PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
        const Leaderboard::PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
        // A missing board still calls Setup, with 0 rows, so the list does not keep the count of
        // an earlier setup.
        if (InfinityScrollView* scroller = InfinityScroller.Get())
            scroller->Setup(board != nullptr ? static_cast<int>(board->Players.size()) : 0);

        const Arena::IBattleProgressService* progress = *m_BattleProgress;
        const Analytics::IGameStatsTrackingService* stats = *m_GameStats;
        // Statistics are optional here: without them the panel is still filled and shows 0 kills.
        // The player and the battle progress are required, since both are passed by reference.
        if (Scripts::Runtime::Screens::TrophyDetails* details = TrophyDetails.Get();
            details != nullptr && *m_PlayerDetails != nullptr && progress != nullptr)
            details->SetDetails(**m_PlayerDetails, progress->Progress(),
                                stats != nullptr ? stats->GameStats().UnitsKilled : 0);
        // Unlike the details panel, this one is skipped when there are no statistics, because it
        // takes them by reference and has no number to fall back on.
        if (Scripts::Runtime::Screens::MostUsedPanel* panel = MostUsedPanel.Get();
            panel != nullptr && stats != nullptr && *m_PlayerHeroes != nullptr)
            panel->Init(*stats, **m_PlayerHeroes);
        // Uses the highest arena reached, not the one the player is in now, which matches the
        // "Best arena" caption in the template.
        if (Leaderboard::ArenaHeader* arena = ArenaDetails.Get(); arena != nullptr && progress != nullptr)
            arena->SetArena(progress->Progress().ArenaProgres.MaxArenaReached);
        if (Leaderboard::BestPlayersPanel* best = BestPlayers.Get())
        {
            const auto names = PickBestPlayers(board);
            best->SetPlayers(names[0], names[1], names[2]);
        }
        if (bar != nullptr)
            bar->RefreshNavigators(false);
        return Engine::Task<>::CompletedTask();
    }

    // Attaches the countdown to the current leaderboard timer. Without a service or a timer it
    // returns with nothing attached, and the label keeps the text it had.
    void TrophyScreen::OnShow(bool isOnTop)
    {
        BaseLeadeboardScreen::OnShow(isOnTop);
        // Drops the handler of an earlier show first. Two shows without a hide between them would
        // otherwise add the handler twice, or leave it on an old timer that m_SubscribedTimer no
        // longer names.
        Unsubscribe();
        const PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
        Timers::ITimer* timer = service != nullptr ? service->LeaderBoardTimer().get() : nullptr;
        if (timer == nullptr)
            return;
        timer->OnRemainingTimeUpdate().Add({this, &TrophyScreen::OnRemainingTimeUpdate});
        *m_SubscribedTimer = timer;
    }

    // Detaches the timer even when the screen stays on the stack; the next OnShow attaches it
    // again.
    void TrophyScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        Unsubscribe();
        BaseLeadeboardScreen::OnHide(stayOnStack, isOnTop);
    }

    // Removes the handler from the timer it was added to, not from the one the service returns
    // now, which may be another. Clearing the pointer makes further calls do nothing, so OnShow,
    // OnHide and DeInitialize can all call it freely.
    void TrophyScreen::Unsubscribe()
    {
        if (Timers::ITimer* timer = *m_SubscribedTimer)
            timer->OnRemainingTimeUpdate().Remove({this, &TrophyScreen::OnRemainingTimeUpdate});
        *m_SubscribedTimer = nullptr;
    }

    // Runs on the timer's updates only, so the label shows the template's "-" until the first one
    // arrives.
    void TrophyScreen::OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        (void)timer;
        if (Engine::UI::Text* text = LeagueTimer.Get())
            text->SetText(
                Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(remaining, true, false));
    }

    // Receives clicks from any leaderboard row, since the event is shared, and reacts only to the
    // player's own. Rows are matched by Username, not by address, so an entry that is a separate
    // copy of the player's score still counts.
    void TrophyScreen::OnLeaderboardRowClick(Leaderboard::PlayerLeaderboardRowScript& row,
                                             const Leaderboard::PlayerLeaderboardScore& entry)
    {
        (void)row;
        const PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
        const Leaderboard::PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
        if (board == nullptr || board->Player == nullptr || entry.Username != board->Player->Username)
            return;
        // The holder can be null, in which case the click does nothing.
        if (Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder())
            holder->Show(SettingsPopup::ID, true);
    }

    namespace
    {
        using Engine::SceneObject;
        using Engine::Vector2;

        const Engine::Color Background{0.12f, 0.14f, 0.2f, 1};
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};
        const Engine::Color Muted{0.75f, 0.8f, 0.9f, 1};
        constexpr const char* ArenasAddress = "assets/arena/BattleArenas";

        // Anchors are fractions of the parent, with y running upwards: {0, 0.55} to {1, 1} covers
        // its upper 45 percent. The label is returned so that callers can colour it or keep a
        // reference.
        Engine::UI::Text* Label(SceneObject* parent, const char* name, const char* text, int size, Vector2 anchorMin,
                                Vector2 anchorMax,
                                Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter)
        {
            Engine::UI::Text* label = TemplateLabel(parent, name, text, size, anchorMin, anchorMax);
            label->SetAlignment(alignment);
            return label;
        }

        // An object with no image of its own, used to divide an area so that the anchors of its
        // children count from the group and not from the whole panel.
        SceneObject* Group(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            return object;
        }

        // A list row hung from the top of the list's content.
        void HangFromTop(Engine::SceneObject* row, float height)
        {
            // Both anchors sit on one point, so the size delta is the row's real size: 496 wide
            // and as high as the argument, whatever the width of the list. The centred pivot means
            // a row's position refers to its middle, not its top edge.
            auto* rect = row->GetComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({496, height});
        }

        // Outline and fill share one colour, so the picture shows no border.
        std::shared_ptr<Engine::Render::Sprite> RowPicture(const char* name, Engine::Render::Rgba32 fill)
        {
            Engine::Render::PlaceholderLook look;
            look.Fill = fill;
            look.Outline = fill;
            look.Label = " ";
            return Engine::Render::Sprite::CreatePlaceholder(name, 64, 16, look);
        }

        // Caption over a number.
        void Statistic(SceneObject* parent, const char* name, const char* caption, Vector2 anchorMin, Vector2 anchorMax,
                       Engine::ObjectRef<Engine::UI::Text>& value)
        {
            SceneObject* group = Group(parent, name, anchorMin, anchorMax);
            Label(group, "Caption", caption, 12, {0, 0.55f}, {1, 1})->SetColor(Muted);
            value = Label(group, "Value", "0", 20, {0, 0}, {1, 0.55f});
        }

        // Builds one card slot and returns its component for the caller to store. Icon and name
        // are children of the frame, so their anchors are fractions of the frame and not of the
        // slot.
        UsedCardPrefab* UsedCard(SceneObject* parent, const char* name, const char* caption, Vector2 anchorMin,
                                 Vector2 anchorMax)
        {
            SceneObject* slot = Group(parent, name, anchorMin, anchorMax);
            Label(slot, "Caption", caption, 14, {0, 0.82f}, {1, 1})->SetColor(Muted);
            Engine::UI::Image* frame = TemplateBox(slot, "Frame", {0.08f, 0}, {0.92f, 0.8f}, PanelColor);
            // Keeps the decoration out of pointer hits, as for the other boxes here that are not
            // buttons.
            frame->SetRaycastTarget(false);
            auto* entry = slot->AddComponent<UsedCardPrefab>();
            // The frame is the object registered for colouring; caption, icon and name are not in
            // the list.
            entry->ColorObjects.emplace_back(frame->Owner());
            Engine::UI::Image* icon =
                TemplateBox(frame->Owner(), "Icon", {0.1f, 0.3f}, {0.9f, 0.95f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            // Shown once the statistics name a card.
            icon->SetEnabled(false);
            entry->CardGraphic = icon;
            entry->CardName = Label(frame->Owner(), "Name", "-", 13, {0.04f, 0.02f}, {0.96f, 0.28f});
            return entry;
        }

        // The bar: back to the hub; the trophy tab is never shown.
        UI::Navigation::NavigationPanel* NavigationBar(SceneObject* root)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            Engine::UI::Image* barBox =
                TemplateBox(root, "NavigationPanel", {0, 0}, {1, 0.08f}, {0.15f, 0.18f, 0.25f, 1});
            SceneObject* bar = barBox->Owner();
            auto* navigation = bar->AddComponent<UI::Navigation::NavigationPanel>();
            // The bar starts with no width. OnSetupBeforeShow calls ShowBar(true) on it before it
            // fills the screen.
            bar->GetTransform()->SetLocalScale({0, 1, 1});
            Engine::UI::Button* battle =
                TemplateButton(bar, "Battle", "Battle", {0.35f, 0.1f}, {0.65f, 0.9f}, {0.75f, 0.45f, 0.12f, 1});
            // The tab component sits on the button's own object and needs both its tab value and
            // the button. It also has to be in Navigators, the list through which the panel knows
            // its tabs.
            auto* battleTab = battle->Owner()->AddComponent<BattleScreenNavigation>();
            battleTab->m_NavigationTab = GameNavigation::Battle;
            battleTab->m_Button = battle;
            navigation->Navigators.emplace_back(battleTab);
            Engine::UI::Button* trophy =
                TemplateButton(bar, "Trophy", "League", {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            auto* trophyTab = trophy->Owner()->AddComponent<TrophyScreenNavigation>();
            trophyTab->m_NavigationTab = GameNavigation::Trophy;
            trophyTab->m_Button = trophy;
            navigation->Navigators.emplace_back(trophyTab);
            return navigation;
        }
    } // namespace

    // Builds the whole tree in code and returns its root. Each component is created before it is
    // stored in the screen, and a reference left out here would be null at run time, where the
    // methods above skip that part without a message.
    Engine::SceneObject* TrophyScreen::BuildTemplate()
    {
        SceneObject* root = SceneObject::CreateTemplate("TrophyScreen");
        Stretch(root, {0, 0}, {1, 1});
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<Engine::UI::Image>()->SetColor(Background);
        auto* screen = root->AddComponent<TrophyScreen>();
        screen->m_CanvasGroup = group;

        // The league and its countdown.
        Engine::UI::Image* top = TemplateBox(root, "TopBar", {0, 0.925f}, {1, 1}, {0.15f, 0.18f, 0.25f, 1});
        top->SetRaycastTarget(false);
        Label(top->Owner(), "Title", "League", 28, {0.03f, 0}, {0.45f, 1}, Engine::UI::TextAnchor::MiddleLeft);
        Label(top->Owner(), "EndsIn", "Ends in", 18, {0.46f, 0}, {0.66f, 1}, Engine::UI::TextAnchor::MiddleRight)
            ->SetColor(Muted);
        screen->LeagueTimer =
            Label(top->Owner(), "LeagueTimer", "-", 20, {0.67f, 0}, {0.97f, 1}, Engine::UI::TextAnchor::MiddleLeft);

        // The highest arena reached and the player's numbers.
        Engine::UI::Image* info = TemplateBox(root, "Details", {0.02f, 0.775f}, {0.98f, 0.915f}, PanelColor);
        info->SetRaycastTarget(false);
        SceneObject* arena = Group(info->Owner(), "ArenaHeader", {0.01f, 0.04f}, {0.34f, 0.96f});
        auto* header = arena->AddComponent<Leaderboard::ArenaHeader>();
        // Only a link made from the address is stored here.
        header->Arenas = Engine::AssetLink<Configuration::ArenaObjectRepository>(std::string(ArenasAddress));
        Engine::UI::Image* arenaIcon =
            TemplateBox(arena, "ArenaIcon", {0, 0.05f}, {0.4f, 0.95f}, Engine::Color::White());
        arenaIcon->SetPreserveAspect(true);
        arenaIcon->SetRaycastTarget(false);
        header->ArenaIcon = arenaIcon;
        // A child of the icon that fills it completely, so the rank is drawn over the picture.
        header->ArenaRank = Label(arenaIcon->Owner(), "ArenaRank", "", 26, {0, 0}, {1, 1});
        header->ArenaRank->SetColor(Gold);
        Label(arena, "Caption", "Best arena", 13, {0.42f, 0.55f}, {1, 0.95f}, Engine::UI::TextAnchor::MiddleLeft)
            ->SetColor(Muted);
        header->ArenaName =
            Label(arena, "ArenaName", "", 16, {0.42f, 0.05f}, {1, 0.55f}, Engine::UI::TextAnchor::MiddleLeft);
        screen->ArenaDetails = header;

        SceneObject* numbers = Group(info->Owner(), "TrophyDetails", {0.36f, 0.04f}, {0.99f, 0.96f});
        auto* details = numbers->AddComponent<Scripts::Runtime::Screens::TrophyDetails>();
        SceneObject* player = Group(numbers, "PlayerPanel", {0, 0.55f}, {1, 1});
        auto* panel = player->AddComponent<PlayerPanel>();
        panel->PlayerNameText = Label(player, "Name", "", 20, {0, 0}, {0.7f, 1}, Engine::UI::TextAnchor::MiddleLeft);
        panel->PlayerLevelText = Label(player, "Level", "", 16, {0.7f, 0}, {1, 1}, Engine::UI::TextAnchor::MiddleRight);
        panel->PlayerLevelText->SetColor(Gold);
        details->PlayerUsername = panel;
        SceneObject* figures = Group(numbers, "Figures", {0, 0}, {1, 0.55f});
        // Five columns, each 0.2 of the width, fill the row; a sixth figure would need all the
        // anchors redone.
        Statistic(figures, "Score", "Trophies", {0, 0}, {0.2f, 1}, details->ScoreText);
        Statistic(figures, "Fought", "Battles", {0.2f, 0}, {0.4f, 1}, details->BattleFought);
        Statistic(figures, "Won", "Won", {0.4f, 0}, {0.6f, 1}, details->BattleWon);
        Statistic(figures, "Lost", "Lost", {0.6f, 0}, {0.8f, 1}, details->BattleLost);
        Statistic(figures, "Kills", "Kills", {0.8f, 0}, {1, 1}, details->UnitsKilled);
        screen->TrophyDetails = details;

        // The best players and the most used cards.
        Engine::UI::Image* best = TemplateBox(root, "BestPlayers", {0.02f, 0.6f}, {0.49f, 0.765f}, PanelColor);
        best->SetRaycastTarget(false);
        auto* bestPanel = best->Owner()->AddComponent<Leaderboard::BestPlayersPanel>();
        const char* bestCaptions[] = {"Best", "Battles", "Kills"};
        const char* bestNames[] = {"BestScore", "MostBattles", "MostKills"};
        // Holds addresses of the panel's fields, so the loop can assign to them. The three arrays
        // are read with the same index, so their order must stay in step.
        Engine::ObjectRef<Engine::UI::Text>* bestTexts[] = {&bestPanel->BestScore, &bestPanel->MostBattles,
                                                            &bestPanel->MostKills};
        for (int i = 0; i < 3; ++i)
        {
            // Lines run downwards, 0.3 high with a gap of 0.01: i = 0 gives 0.67 to 0.97, i = 1
            // gives 0.36 to 0.66 and i = 2 gives 0.05 to 0.35.
            const float high = 0.97f - 0.31f * static_cast<float>(i);
            SceneObject* line = Group(best->Owner(), bestNames[i], {0.03f, high - 0.3f}, {0.97f, high});
            Label(line, "Caption", bestCaptions[i], 14, {0, 0}, {0.34f, 1}, Engine::UI::TextAnchor::MiddleLeft)
                ->SetColor(Muted);
            *bestTexts[i] = Label(line, "Name", "", 16, {0.35f, 0}, {1, 1}, Engine::UI::TextAnchor::MiddleLeft);
        }
        screen->BestPlayers = bestPanel;

        Engine::UI::Image* used = TemplateBox(root, "MostUsed", {0.51f, 0.6f}, {0.98f, 0.765f}, PanelColor);
        used->SetRaycastTarget(false);
        auto* mostUsed = used->Owner()->AddComponent<Scripts::Runtime::Screens::MostUsedPanel>();
        mostUsed->MostUsedHero = UsedCard(used->Owner(), "MostUsedHero", "Hero", {0.01f, 0.03f}, {0.33f, 0.97f});
        mostUsed->MostCastSpell = UsedCard(used->Owner(), "MostCastSpell", "Spell", {0.34f, 0.03f}, {0.66f, 0.97f});
        mostUsed->MostUsedUnit = UsedCard(used->Owner(), "MostUsedUnit", "Unit", {0.67f, 0.03f}, {0.99f, 0.97f});
        screen->MostUsedPanel = mostUsed;

        // The board: the rows, with the reward rows between the ranges.
        SceneObject* list = Group(root, "Leaderboard", {0.02f, 0.09f}, {0.98f, 0.59f});
        auto* scroll = list->AddComponent<Engine::UI::ScrollView>();
        scroll->SetHorizontal(false);
        // Clips rows that scroll beyond the list, which would otherwise be drawn over the panels
        // above and the bar below.
        list->AddComponent<Engine::UI::RectMask>();
        SceneObject* content = SceneObject::Create("Content", list);
        // Anchored along the top edge with the pivot on it, so the content spans the full width
        // and grows downwards as its height increases.
        Stretch(content, {0, 1}, {1, 1})->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        auto* scrollerDetails = list->AddComponent<Korvel::Framework::Scrolling::ScrollerDetails>();
        auto* itemDetails = list->AddComponent<Korvel::Framework::Scrolling::InfinityScroller::ScrollerItemDetails>();
        // The list shows copies of the rows; the originals stay under a holder that is never shown.
        SceneObject* templates = SceneObject::Create("Templates", root);
        templates->SetActive(false);
        // Chooses a row's background by a bool: the true picture is the golden one for the
        // player's own row, the false one is for the other rows.
        auto own = std::make_shared<Korvel::Framework::ScriptableAssets::BoolBasedGraphic>();
        own->m_TrueGaphic = RowPicture("ui/league_row_own", {120, 95, 40, 255});
        own->m_FalseGaphic = RowPicture("ui/league_row", {46, 54, 74, 255});
        Leaderboard::PlayerLeaderboardRowScript* row = Leaderboard::BuildPlayerLeaderboardRow(templates, own);
        HangFromTop(row->Owner(), 52);
        // The row is switched off itself as well as through its holder, so a copy placed elsewhere
        // starts inactive until something activates it.
        row->Owner()->SetActive(false);
        itemDetails->ItemReference = row->Owner();
        Leaderboard::RangeRewardRow* range = Leaderboard::BuildRangeRewardRow(templates);
        HangFromTop(range->Owner(), 52);
        range->Owner()->SetActive(false);
        // The reward row goes to the screen and not to itemDetails, whose ItemReference takes just
        // the player row.
        screen->_RangeRow = range;
        // Called by hand once the row has its size and ItemReference is set, and before the
        // scroller is given the two components.
        scrollerDetails->OnValidate();
        itemDetails->OnValidate();
        auto* scroller = list->AddComponent<Korvel::Framework::Scrolling::Infinity::InfinityScrollView>();
        scroller->m_ScrollerDetails = scrollerDetails;
        scroller->m_ScrollItemDetails = itemDetails;
        scroller->itemGenerate = 12;
        // The row count is not known while the template is built; OnSetupBeforeShow calls Setup
        // once it has the board.
        scroller->setupOnAwake = false;
        scroller->OnValidate();
        screen->InfinityScroller = scroller;

        screen->NavigationPanel = NavigationBar(root);
        return root;
    }

    // Passes the builder function, not a finished tree. This has to run before the screen is
    // requested by TemplateAddress.
    void TrophyScreen::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &TrophyScreen::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens

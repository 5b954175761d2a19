/*
 * Builds the competitions screen in code, as a tree of scene objects with their components wired
 * together, and adds a competitions tab to the hub's bar. RegisterCompetitionsScreensContent hands
 * over two functions: one builds the screen template, the other extends the hub's. BuildScreen
 * lays out the page with small helpers for rows, popups and the bar, and stores the parts that
 * change later in fields of the screen and its widgets. Creation order matters, because later
 * siblings are drawn over earlier ones. Overlays and popups are built switched off.
 */
#include "game/CompetitionsScreens/CompetitionsScreensContent.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "framework/Animation/TweenAnimator.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/CardScreens/CardScreenNavigation.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

#include <array>
#include <optional>
#include <string>

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        using Engine::SceneObject;
        using Engine::Vector2;
        using namespace Scripts::Runtime::Screens;

        // Colours are red, green, blue and alpha from 0 to 1. These five are shared so that
        // panels, rows and highlights match across the screen and its popups.
        const Engine::Color Background{0.12f, 0.14f, 0.2f, 1};
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color RowColor{0.27f, 0.31f, 0.4f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};
        const Engine::Color BarColor{0.15f, 0.18f, 0.25f, 1};

        // An empty container placed by anchors, which are fractions of the parent: {0.5, 0} to {1,
        // 1} is its right half. It draws nothing itself.
        SceneObject* Group(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            return object;
        }

        // Adds the alignment to what TemplateLabel makes, centred unless the caller asks
        // otherwise.
        Engine::UI::Text* Label(SceneObject* parent, const char* name, const char* text, int size, Vector2 anchorMin,
                                Vector2 anchorMax,
                                Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter)
        {
            Engine::UI::Text* label = TemplateLabel(parent, name, text, size, anchorMin, anchorMax);
            label->SetAlignment(alignment);
            return label;
        }

        // A label whose words come from localization, so its text starts empty. The LocalizedText
        // is returned, not the Text beside it; a caller that wants to style the label must fetch
        // the Text from the owner, as RulesWidget does for the colour.
        Engine::LocalizedText* Term(SceneObject* parent, const char* name, int size, Vector2 anchorMin,
                                    Vector2 anchorMax)
        {
            Engine::UI::Text* text = Label(parent, name, "", size, anchorMin, anchorMax);
            return text->Owner()->AddComponent<Engine::LocalizedText>();
        }

        // Builds one reward as an icon on the left and an amount on the right. The results go back
        // through the three reference parameters, so the caller passes the row's own fields and
        // they are filled in place.
        void RewardSlot(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                        Engine::ObjectRef<SceneObject>& slot, Engine::ObjectRef<Engine::UI::Text>& amount,
                        Engine::ObjectRef<Engine::UI::Image>& icon)
        {
            SceneObject* object = Group(parent, name, anchorMin, anchorMax);
            icon = TemplateBox(object, "Icon", {0, 0.15f}, {0.4f, 0.85f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            amount = Label(object, "Amount", "", 16, {0.42f, 0}, {1, 1}, Engine::UI::TextAnchor::MiddleLeft);
            // Off until there is a reward to show, so an unused place does not appear as a white
            // box.
            object->SetActive(false);
            slot = object;
        }

        // One leaderboard row on the object, its button over the whole row.
        CompetitionsLeaderboardRowScript* RowOn(SceneObject* object, bool tutorialRewards = false)
        {
            // The columns run left to right as fractions of the row: rank to 0.14, bot mark to
            // 0.21, name to 0.52, win streak to 0.62, score to 0.76 and rewards to 0.99. Widening
            // one means moving its neighbours, as nothing here pushes them apart.
            auto* row = object->AddComponent<CompetitionsLeaderboardRowScript>();
            auto* button = object->AddComponent<Engine::UI::Button>();
            // The button and the row script sit on the same object, so the bound target lives as
            // long as the button that calls it.
            button->onClick.Bind(row, &CompetitionsLeaderboardRowScript::OnClick);
            row->m_Button = button;
            Engine::UI::Image* local = TemplateBox(object, "LocalPlayer", {0, 0}, {0.015f, 1}, Gold);
            // The marks on the row stay out of raycasts so that a click on them still reaches the
            // row's button.
            local->SetRaycastTarget(false);
            local->Owner()->SetActive(false);
            row->m_LocalPlayerIndicator = local->Owner();
            row->m_RankLabel = Label(object, "Rank", "", 20, {0.02f, 0}, {0.14f, 1});
            row->m_RankLabel->SetColor(Gold);
            Engine::UI::Image* bot = TemplateBox(object, "Bot", {0.15f, 0.2f}, {0.21f, 0.8f}, {0.5f, 0.5f, 0.55f, 1});
            bot->SetRaycastTarget(false);
            Label(bot->Owner(), "Label", "AI", 14, {0, 0}, {1, 1});
            bot->Owner()->SetActive(false);
            row->m_BotIcon = bot->Owner();
            row->m_UsernameLabel =
                Label(object, "Name", "", 18, {0.22f, 0}, {0.52f, 1}, Engine::UI::TextAnchor::MiddleLeft);
            Engine::UI::Image* badge =
                TemplateBox(object, "WinStreak", {0.53f, 0.2f}, {0.62f, 0.8f}, {0.75f, 0.35f, 0.15f, 1});
            badge->SetRaycastTarget(false);
            SceneObject* streakHolder = Group(badge->Owner(), "Streak", {0, 0}, {1, 1});
            // The count is the only part of the badge stored in the row, and it sits two levels
            // below the badge. Code that climbs from the text to show the badge depends on this
            // nesting.
            row->m_WinStreakText = Label(streakHolder, "Count", "", 16, {0, 0}, {1, 1});
            badge->Owner()->SetActive(false);
            row->m_ScoreText = Label(object, "Score", "", 18, {0.63f, 0}, {0.76f, 1});
            // tutorialRewards changes the name of this group and nothing else; the layout is the
            // same either way.
            SceneObject* rewards =
                Group(object, tutorialRewards ? "Reward_TutorialStep" : "Rewards", {0.77f, 0}, {0.99f, 1});
            // Each slot takes half of the group, 0 to 0.5 and 0.5 to 1, and is hidden on its own,
            // so a row can show two rewards, one or none.
            RewardSlot(rewards, "FirstReward", {0, 0}, {0.5f, 1}, row->m_FirstRewardCurrency,
                       row->m_FirstRewardCurrencyText, row->m_FirstRewardCurrencyIcon);
            RewardSlot(rewards, "SecondReward", {0.5f, 0}, {1, 1}, row->m_SecondRewardCurrency,
                       row->m_SecondRewardCurrencyText, row->m_SecondRewardCurrencyIcon);
            // Built last so that it lies over the finished columns. It takes no clicks, so it does
            // not block the row's button while it shows.
            Engine::UI::Image* loading = TemplateBox(object, "Loading", {0, 0}, {1, 1}, {0, 0, 0, 0.45f});
            loading->SetRaycastTarget(false);
            Label(loading->Owner(), "Label", "Loading...", 18, {0, 0}, {1, 1});
            loading->Owner()->SetActive(false);
            row->m_LoadingImage = loading->Owner();
            return row;
        }

        // A row with its own background box, sized by anchors. The list's row template calls RowOn
        // directly instead, because it has a fixed size and gets its background separately.
        CompetitionsLeaderboardRowScript* BuildRow(SceneObject* parent, const char* name, Vector2 anchorMin,
                                                   Vector2 anchorMax, bool tutorialRewards = false)
        {
            return RowOn(TemplateBox(parent, name, anchorMin, anchorMax, RowColor)->Owner(), tutorialRewards);
        }

        struct Kind
        {
            const char* Name;
            const char* Caption;
        };

        // The rules: the kind's name and short description, the more-info button and one popup per
        // kind with the points of its counted actions.
        CompetitionsRuleInfoWidget* RulesWidget(SceneObject* parent, SceneObject* popupsParent)
        {
            // The widget takes the parent's space above 0.4, and BuildScreen puts the timers below
            // it, up to 0.38. The popups go under a separate parent because they have to cover the
            // whole screen and not just this panel.
            SceneObject* object = Group(parent, "RulesInfo", {0, 0.4f}, {1, 1});
            auto* widget = object->AddComponent<CompetitionsRuleInfoWidget>();
            widget->m_CompetitionTypeNameText = Term(object, "KindName", 24, {0.02f, 0.55f}, {0.76f, 1});
            widget->m_CompetitionTypeNameText->Owner()->GetComponent<Engine::UI::Text>()->SetColor(Gold);
            widget->m_CompetitionTypeDescriptionText = Term(object, "KindDescription", 16, {0.02f, 0}, {0.76f, 0.55f});
            widget->m_MoreInfoButton =
                TemplateButton(object, "MoreInfoButton", "Info", {0.78f, 0.2f}, {0.98f, 0.9f}, TemplateButtonColor, 20);

            using Text = Engine::ObjectRef<Engine::UI::Text>;
            // Pairs a caption with the address of the widget field that receives its value label,
            // so that one loop can build popups with different numbers of lines.
            struct Line
            {
                const char* Caption;
                Text* Value;
            };
            auto* w = widget;
            // The position in this table is the kind's index: popup, close button and object name
            // for k all belong to entry k. Keep it in step with Names below, since swapping two
            // entries in one table alone would put a kind's lines under another kind's object
            // name. Both arrays take their length from KindCount; too many entries fail to
            // compile, but too few compile and leave the last ones empty or null.
            const std::array<std::pair<const char*, std::vector<Line>>, CompetitionsRuleInfoWidget::KindCount> kinds{{
                {"Arena wins", {{"Arena win", &w->m_CompetitionTypeArenaPointsValue}}},
                {"Arena chests", {{"Arena chest opened", &w->m_CompetitionTypeArenaChestsValue}}},
                {"Unit kills", {{"Enemy stack killed", &w->m_CompetitionTypeUnitsKilled}}},
                {"Adventures", {{"Adventure completed", &w->m_CompetitionTypeAdventure}}},
                {"Rare arena chests",
                 {{"Silver chest", &w->m_CompetitionTypeArenaChestsWithRarityValueTier1},
                  {"Gold chest", &w->m_CompetitionTypeArenaChestsWithRarityValueTier2},
                  {"Magic chest", &w->m_CompetitionTypeArenaChestsWithRarityValueTier3}}},
                {"Arena unit kills", {{"Enemy stack killed in the arena", &w->m_CompetitionTypeArenaUnitsKilled}}},
                {"Adventure unit kills",
                 {{"Enemy stack killed in an adventure", &w->m_CompetitionTypeAdventureUnitsKilled}}},
                {"Chests", {{"Chest opened", &w->m_CompetitionTypeChestsOpened}}},
                {"Adventure objectives",
                 {{"Army defeated", &w->m_CompetitionTypeAdventureObjectivesArmy},
                  {"Building taken", &w->m_CompetitionTypeAdventureObjectivesBuilding},
                  {"Castle taken", &w->m_CompetitionTypeAdventureObjectivesCastle},
                  {"Premium zone unlocked", &w->m_CompetitionTypeAdventureObjectivesPremiumZone},
                  {"VIP zone unlocked", &w->m_CompetitionTypeAdventureObjectivesVipZone}}},
            }};
            static constexpr std::array<const char*, CompetitionsRuleInfoWidget::KindCount> Names{
                "_InfoPopupArenaWins",
                "_InfoPopupArenaChestsOpened",
                "_InfoPopupUnitKills",
                "_InfoPopupAdventuresCompleted",
                "_InfoPopupArenaChestsOpenedWithRarity",
                "_InfoPopupArenaUnitKills",
                "_InfoPopupAdventureUnitKills",
                "_InfoPopupChestsOpened",
                "_InfoPopupAdventureObjectives"};
            for (size_t k = 0; k < kinds.size(); ++k)
            {
                SceneObject* popup = Group(popupsParent, Names[k], {0, 0}, {1, 1});
                // A dark sheet the size of the popup dims the page behind the panel.
                popup->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
                Engine::UI::Image* panel = TemplateBox(popup, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, PanelColor);
                Label(panel->Owner(), "Caption", kinds[k].first, 28, {0.05f, 0.82f}, {0.95f, 0.97f})->SetColor(Gold);
                Label(panel->Owner(), "Points", "Points", 20, {0.6f, 0.7f}, {0.95f, 0.8f});
                const auto& lines = kinds[k].second;
                for (size_t i = 0; i < lines.size(); ++i)
                {
                    // Lines stack downward from 0.7 in steps of 0.1. The fifth line, i = 4, has
                    // its top at 0.3 and its bottom at 0.2, just above the Close button, which
                    // ends at 0.16. A sixth would reach down to 0.1 and run into the button.
                    const float top = 0.7f - 0.1f * static_cast<float>(i);
                    const std::string line = "Line" + std::to_string(i + 1);
                    SceneObject* row = Group(panel->Owner(), line.c_str(), {0.05f, top - 0.1f}, {0.95f, top});
                    Label(row, "Caption", lines[i].Caption, 18, {0, 0}, {0.7f, 1}, Engine::UI::TextAnchor::MiddleLeft);
                    *lines[i].Value = Label(row, "Value", "", 20, {0.7f, 0}, {1, 1});
                    // Value points into the widget, so the assignment above has filled the
                    // widget's own field, and the colour is set through that field.
                    lines[i].Value->Get()->SetColor(Gold);
                }
                // Each popup has its own Close button, kept at the same index as the popup so that
                // the two can be paired.
                widget->m_MoreInfoCloseButtons[k] =
                    TemplateButton(panel->Owner(), "Close", "Close", {0.3f, 0.04f}, {0.7f, 0.16f});
                popup->SetActive(false);
                widget->m_InfoPopups[k] = popup;
            }
            return widget;
        }

        // Builds one place in the avatar grid, with its states as layers over the picture: a dark
        // cover for locked, a gold strip for selected and a text about the lock. The index serves
        // just the object's name and is counted from 1 there, so index 0 becomes Avatar1.
        ProfileAvatarSlot* AvatarSlot(SceneObject* parent, int index, Vector2 anchorMin, Vector2 anchorMax)
        {
            const std::string name = "Avatar" + std::to_string(index + 1);
            Engine::UI::Image* back = TemplateBox(parent, name.c_str(), anchorMin, anchorMax, RowColor);
            auto* slot = back->Owner()->AddComponent<ProfileAvatarSlot>();
            back->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(slot, &ProfileAvatarSlot::OnClick);
            slot->m_Image = TemplateBox(back->Owner(), "Icon", {0.08f, 0.08f}, {0.92f, 0.92f}, Engine::Color::White());
            // The picture and both overlays stay out of raycasts, so the button on the background
            // receives the click.
            slot->m_Image->SetRaycastTarget(false);
            Engine::UI::Image* locked = TemplateBox(back->Owner(), "Locked", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            locked->SetRaycastTarget(false);
            locked->Owner()->SetActive(false);
            slot->m_LockedOverlay = locked->Owner();
            Engine::UI::Image* selected = TemplateBox(back->Owner(), "Selected", {0, 0}, {1, 0.1f}, Gold);
            selected->SetRaycastTarget(false);
            selected->Owner()->SetActive(false);
            slot->m_SelectedOverlay = selected->Owner();
            slot->m_LockInfoText = Label(back->Owner(), "LockInfo", "", 12, {0, 0.1f}, {1, 0.5f});
            slot->m_LockInfoText->Owner()->SetActive(false);
            // The whole slot starts off, so a page with fewer avatars than slots can leave the
            // rest hidden.
            back->Owner()->SetActive(false);
            return slot;
        }

        // Builds a dialog with two reasons to tick, a report button and a close button. Its root
        // is a dark sheet over the whole parent, so switching the root on or off shows or hides
        // everything together.
        CompetitionsProfileReportPopup* ReportPopup(SceneObject* parent)
        {
            SceneObject* root = Group(parent, "ReportPopup", {0, 0}, {1, 1});
            root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* popup = root->AddComponent<CompetitionsProfileReportPopup>();
            Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.1f, 0.35f}, {0.9f, 0.65f}, PanelColor);
            Label(panel->Owner(), "Caption", "Report player", 26, {0.05f, 0.8f}, {0.95f, 0.97f})->SetColor(Gold);
            // Makes one reason line, 0.17 high and hanging from top. With tops of 0.76 and 0.56
            // the lines fill 0.59 to 0.76 and 0.39 to 0.56, which leaves the space up to 0.3 for
            // the buttons.
            auto toggle = [&](const char* name, const char* text, float top)
            {
                Engine::UI::Image* box =
                    TemplateBox(panel->Owner(), name, {0.05f, top - 0.17f}, {0.95f, top}, RowColor);
                auto* toggle = box->Owner()->AddComponent<Engine::UI::Toggle>();
                Engine::UI::Image* mark = TemplateBox(box->Owner(), "Mark", {0.02f, 0.2f}, {0.1f, 0.8f}, Gold);
                mark->SetRaycastTarget(false);
                toggle->SetGraphic(mark);
                // The start value is set without notifying, because building the template is not a
                // choice made by the player.
                toggle->SetIsOnWithoutNotify(false);
                Label(box->Owner(), "Label", text, 18, {0.14f, 0}, {1, 1}, Engine::UI::TextAnchor::MiddleLeft);
                return toggle;
            };
            popup->m_InappropriateNameToggle = toggle("InappropriateName", "Inappropriate name", 0.76f);
            popup->m_CheaterToggle = toggle("Cheater", "Cheating", 0.56f);
            popup->m_ReportButton = TemplateButton(panel->Owner(), "Report", "Report", {0.06f, 0.06f}, {0.47f, 0.3f},
                                                   {0.6f, 0.25f, 0.22f, 1});
            popup->m_CloseButton = TemplateButton(panel->Owner(), "Close", "Close", {0.53f, 0.06f}, {0.94f, 0.3f});
            root->SetActive(false);
            return popup;
        }

        // Puts a fixed caption on the upper half and a value on the lower. Only the value label is
        // returned, as it is the part to be updated later.
        Engine::UI::Text* Stat(SceneObject* parent, const char* name, const char* caption, Vector2 anchorMin,
                               Vector2 anchorMax)
        {
            SceneObject* object = Group(parent, name, anchorMin, anchorMax);
            Label(object, "Caption", caption, 16, {0, 0.5f}, {1, 1});
            return Label(object, "Value", "0", 20, {0, 0}, {1, 0.5f});
        }

        // Builds the profile view with both the editing parts, such as the name input and avatar
        // editor, and the report button with its dialog. They are all wired into one
        // CompetitionsProfilePopup, which holds what it needs to switch between them.
        CompetitionsProfilePopup* ProfilePopup(SceneObject* parent)
        {
            SceneObject* root = Group(parent, "ProfilePopup", {0, 0}, {1, 1});
            root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* popup = root->AddComponent<CompetitionsProfilePopup>();
            Engine::UI::Image* panel = TemplateBox(root, "Panel", {0.04f, 0.12f}, {0.96f, 0.9f}, PanelColor);
            // The sections below are children of the panel, so their anchors are fractions of the
            // panel and not of the screen.
            SceneObject* body = panel->Owner();

            popup->m_ArenaBanner = TemplateBox(body, "ArenaBanner", {0.03f, 0.78f}, {0.25f, 0.97f}, RowColor);
            popup->m_ArenaBanner->SetPreserveAspect(true);
            // The icon is a child of the arena banner, with a margin of 0.15 on each side, so the
            // two move together.
            popup->m_ProfileIcon = TemplateBox(popup->m_ArenaBanner->Owner(), "Icon", {0.15f, 0.15f}, {0.85f, 0.85f},
                                               Engine::Color::White());
            popup->m_ProfileIcon->SetPreserveAspect(true);
            popup->m_ProfileIcon->SetRaycastTarget(false);

            Engine::UI::Image* nameBox = TemplateBox(body, "Name", {0.28f, 0.9f}, {0.82f, 0.97f}, RowColor);
            auto* input = nameBox->Owner()->AddComponent<Engine::UI::TextInput>();
            // A name can have at most 20 characters. The input shows what is typed through the
            // label given to it next, so that label must belong to it alone.
            input->SetCharacterLimit(20);
            input->SetTextComponent(
                Label(nameBox->Owner(), "Text", "", 22, {0.03f, 0}, {0.97f, 1}, Engine::UI::TextAnchor::MiddleLeft));
            popup->m_ProfileName = input;
            Engine::UI::Image* pen = TemplateBox(body, "NameEditIcon", {0.83f, 0.91f}, {0.89f, 0.96f}, Gold);
            pen->SetSprite(Engine::CatalogSprite("sprites/ui/pencil"));
            pen->SetPreserveAspect(true);
            // The pen is a hint beside the name and not a button, so it stays out of raycasts.
            pen->SetRaycastTarget(false);
            popup->m_ProfileNameEditIcon = pen->Owner();
            popup->m_ArenaLevel =
                Label(body, "ArenaLevel", "", 20, {0.28f, 0.84f}, {0.6f, 0.9f}, Engine::UI::TextAnchor::MiddleLeft);
            popup->m_ArenaTrophies = Label(body, "Trophies", "", 20, {0.6f, 0.84f}, {0.97f, 0.9f});
            popup->m_EditIconButton =
                TemplateButton(body, "EditIcon", "Avatar", {0.28f, 0.78f}, {0.52f, 0.835f}, TemplateButtonColor, 18);
            popup->m_ReportButton = TemplateButton(body, "ReportButton", "Report", {0.73f, 0.78f}, {0.97f, 0.835f},
                                                   {0.6f, 0.25f, 0.22f, 1}, 18);

            // Each medal count takes a quarter of this row, up to 0.75, which leaves the right end
            // for the streak box from 0.78.
            SceneObject* medals = Group(body, "Medals", {0.03f, 0.66f}, {0.97f, 0.77f});
            popup->m_BronzeMedalsText = Stat(medals, "Bronze", "Bronze", {0, 0}, {0.25f, 1});
            popup->m_SilverMedalsText = Stat(medals, "Silver", "Silver", {0.25f, 0}, {0.5f, 1});
            popup->m_GoldMedalsText = Stat(medals, "Gold", "Gold", {0.5f, 0}, {0.75f, 1});
            Engine::UI::Image* streak =
                TemplateBox(medals, "WinStreak", {0.78f, 0.1f}, {1, 0.9f}, {0.75f, 0.35f, 0.15f, 1});
            Label(streak->Owner(), "Caption", "Streak", 14, {0, 0.5f}, {1, 1});
            popup->m_WinStreakText = Label(streak->Owner(), "Count", "0", 18, {0, 0}, {1, 0.5f});

            SceneObject* stats = Group(body, "Statistics", {0.03f, 0.54f}, {0.97f, 0.65f});
            popup->m_StatisticsArenaBattles = Stat(stats, "Battles", "Battles", {0, 0}, {0.25f, 1});
            popup->m_StatisticsArenaWins = Stat(stats, "Wins", "Wins", {0.25f, 0}, {0.5f, 1});
            popup->m_StatisticsArenaWinRatio = Stat(stats, "WinRatio", "Win ratio", {0.5f, 0}, {0.75f, 1});
            popup->m_StatisticsUnitsKilled = Stat(stats, "UnitsKilled", "Kills", {0.75f, 0}, {1, 1});

            SceneObject* hero = Group(body, "Hero", {0.03f, 0.3f}, {0.3f, 0.52f});
            auto* heroCard = hero->AddComponent<HeroCardPrefab>();
            popup->m_ArmyHero = heroCard;
            SceneObject* armyObject = Group(body, "Army", {0.32f, 0.3f}, {0.97f, 0.52f});
            // One unit stack serves as the pattern handed to BuildArmyPanel. It is switched off
            // because it is not itself part of an army. The size of 70 appears both in the
            // rectangle and in the display call; change the two together.
            SceneObject* stackTemplate = SceneObject::Create("Stack", armyObject);
            stackTemplate->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({70, 70});
            auto* display = stackTemplate->AddComponent<UnitStackDisplay>();
            BuildUnitStackDisplay(display, 70);
            stackTemplate->SetActive(false);
            popup->m_ArmyCardsPanel = BuildArmyPanel(armyObject, display);

            // Has the same anchors as the name box, so this cover lies exactly over the name while
            // a rename is being saved. If the name box moves, this has to move with it.
            Engine::UI::Image* renaming = TemplateBox(body, "Renaming", {0.28f, 0.9f}, {0.82f, 0.97f}, {0, 0, 0, 0.5f});
            renaming->SetRaycastTarget(false);
            Label(renaming->Owner(), "Label", "Saving...", 18, {0, 0}, {1, 1});
            renaming->Owner()->SetActive(false);
            popup->m_LoadingRenameObject = renaming->Owner();

            // The avatar editor, over the lower half.
            Engine::UI::Image* editor = TemplateBox(body, "EditOverlay", {0.02f, 0.02f}, {0.98f, 0.52f}, Background);
            SceneObject* grid = Group(editor->Owner(), "Avatars", {0.03f, 0.3f}, {0.97f, 0.97f});
            for (int i = 0; i < 8; ++i)
            {
                // Eight slots stand in two rows of four. The column is i % 4 in steps of 0.25, and
                // the second row begins at i = 4. For i = 5, left is 0.25 and top is 0.5, so the
                // slot spans 0.27 to 0.48 across and 0.02 to 0.48 in height. Neighbours keep a gap
                // of 0.04 both ways.
                const float left = 0.25f * static_cast<float>(i % 4);
                const float top = i < 4 ? 1.0f : 0.5f;
                popup->m_AvatarSlots.emplace_back(
                    AvatarSlot(grid, i, {left + 0.02f, top - 0.48f}, {left + 0.23f, top - 0.02f}));
            }
            popup->m_AvatarsLeftButton =
                TemplateButton(editor->Owner(), "Left", "<", {0.03f, 0.16f}, {0.2f, 0.28f}, TemplateButtonColor, 22);
            popup->m_AvatarPagesText = Label(editor->Owner(), "Pages", "", 20, {0.22f, 0.16f}, {0.78f, 0.28f});
            popup->m_AvatarsRightButton =
                TemplateButton(editor->Owner(), "Right", ">", {0.8f, 0.16f}, {0.97f, 0.28f}, TemplateButtonColor, 22);
            popup->m_AvatarConfirmButton = TemplateButton(editor->Owner(), "Confirm", "Confirm", {0.06f, 0.02f},
                                                          {0.47f, 0.14f}, {0.3f, 0.55f, 0.3f, 1}, 20);
            popup->m_EditIconCloseButton = TemplateButton(editor->Owner(), "Close", "Back", {0.53f, 0.02f},
                                                          {0.94f, 0.14f}, TemplateButtonColor, 20);
            // The editor reaches up to 0.52, the same height as the hero and army sections, and
            // hides them while it is open, so it starts off.
            editor->Owner()->SetActive(false);
            popup->m_EditOverlay = editor->Owner();
            // Made after the panel and directly under the root, so the report dialog covers the
            // profile it belongs to.
            popup->m_ReportPopup = ReportPopup(root);
            root->SetActive(false);
            return popup;
        }

        // A "+N" or rank change that pops up for a moment and goes.
        Korvel::Framework::Animation::TweenAnimator* PopUp(Engine::UI::Text* text)
        {
            SceneObject* object = text->Owner();
            // The label starts hidden and the sequence switches it on, so its text has to be
            // written before Play, as the navigation code does.
            object->SetActive(false);
            auto* animator = object->AddComponent<Korvel::Framework::Animation::TweenAnimator>();
            // The builder is stored and makes a fresh sequence whenever it is called. It captures
            // a reference and not a plain pointer, and both callbacks test it, because the label
            // can be gone before the 2.5 seconds are over.
            animator->SequenceBuilder = [target = Engine::ObjectRef<SceneObject>(object)]
            {
                Engine::Sequence sequence = Engine::Sequence::Create();
                sequence.AppendCallback(
                    [target]
                    {
                        if (SceneObject* shown = target.Get())
                            shown->SetActive(true);
                    });
                sequence.AppendInterval(2.5f);
                sequence.AppendCallback(
                    [target]
                    {
                        if (SceneObject* shown = target.Get())
                            shown->SetActive(false);
                    });
                return sequence;
            };
            return animator;
        }

        // The competitions tab's arriving points, rank changes and new-competition badge; the
        // points shown while the bar is slid out sit on the screen above where the bar would be.
        void DecorateCompetitionsTab(SceneObject* root,
                                     Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation* tab,
                                     Engine::UI::Button* button)
        {
            SceneObject* owner = button->Owner();
            // The score takes the upper right quarter of the button and rank changes the upper
            // left, so points and a rank change can show at the same time.
            Engine::UI::Text* score = Label(owner, "Score", "", 22, {0.5f, 0.5f}, {1, 1});
            score->SetColor(Gold);
            tab->m_ScoreText = score;
            tab->m_ScoreAnimator = PopUp(score);
            // Up and down share one place, since a single change goes one way. Green marks a climb
            // and red a fall.
            Engine::UI::Text* up = Label(owner, "RankUp", "", 20, {0, 0.5f}, {0.5f, 1});
            up->SetColor({0.45f, 0.9f, 0.45f, 1});
            tab->m_LeaderboardRankUpText = up;
            tab->m_LeaderboardRankUpAnimator = PopUp(up);
            Engine::UI::Text* down = Label(owner, "RankDown", "", 20, {0, 0.5f}, {0.5f, 1});
            down->SetColor({1, 0.45f, 0.4f, 1});
            tab->m_LeaderboardRankDownText = down;
            tab->m_LeaderboardRankDownAnimator = PopUp(down);
            // Parented to the screen and not to the bar, because the bar is slid out by an x scale
            // of 0, which would flatten this label with it.
            Engine::UI::Text* outside = Label(root, "CompetitionsScoreOutside", "", 26, {0.35f, 0.01f}, {0.65f, 0.07f});
            outside->SetColor(Gold);
            tab->m_OutsideOfScopeScoreText = outside;
            tab->m_OutsideOfScopeScoreAnimator = PopUp(outside);
            Engine::UI::Image* badge =
                TemplateBox(owner, "NewCompetition", {0.84f, 0.62f}, {0.97f, 0.95f}, {0.8f, 0.2f, 0.2f, 1});
            badge->SetPreserveAspect(true);
            badge->SetRaycastTarget(false);
            // Hidden in the template; OnShow and RecheckBadge decide whether it appears.
            badge->Owner()->SetActive(false);
            tab->m_NotificationIcon = badge->Owner();
        }

        // The screen's bar: back to the hub, this screen's tab and the card screen's.
        Scripts::Runtime::UI::Navigation::NavigationPanel* NavigationBar(SceneObject* root)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            Engine::UI::Image* barBox = TemplateBox(root, "NavigationPanel", {0, 0}, {1, 0.08f}, BarColor);
            SceneObject* bar = barBox->Owner();
            auto* navigation = bar->AddComponent<NavigationPanel>();
            // The bar starts with no width, which IsBarSlidIn reads as slid out. Until something
            // scales it back, its tabs cannot be seen and battle points go to the label outside
            // the bar.
            bar->GetTransform()->SetLocalScale({0, 1, 1});
            // Joins a tab to its button and appends it to Navigators, so the order of the calls
            // below is the order of that list.
            auto add = [&](NavigationItem* tab, std::optional<GameNavigation> kind, Engine::UI::Button* button)
            {
                // The competitions tab has no value of its own; nothing reads it.
                if (kind)
                    tab->m_NavigationTab = *kind;
                tab->m_Button = button;
                navigation->Navigators.emplace_back(tab);
            };
            // The three tabs are each 0.3 wide with gaps of 0.03: 0.02 to 0.32, 0.35 to 0.65 and
            // 0.68 to 0.98.
            Engine::UI::Button* battle =
                TemplateButton(bar, "Battle", "Battle", {0.02f, 0.1f}, {0.32f, 0.9f}, {0.75f, 0.45f, 0.12f, 1});
            add(battle->Owner()->AddComponent<BattleScreenNavigation>(), GameNavigation::Battle, battle);
            Engine::UI::Button* competitions =
                TemplateButton(bar, "Competitions", "Compete", {0.35f, 0.1f}, {0.65f, 0.9f}, PanelColor);
            auto* competitionsTab = competitions->Owner()->AddComponent<CompetitionsScreenNavigation>();
            add(competitionsTab, std::nullopt, competitions);
            DecorateCompetitionsTab(root, competitionsTab, competitions);
            Engine::UI::Button* cards = TemplateButton(bar, "Cards", "Cards", {0.68f, 0.1f}, {0.98f, 0.9f}, PanelColor);
            add(cards->Owner()->AddComponent<CardScreenNavigation>(), GameNavigation::Cards, cards);
            return navigation;
        }

        SceneObject* BuildScreen()
        {
            // The page is a stack of bands by height: the bar up to 0.08, the standings from 0.09
            // to 0.685, the signed-out warning to 0.715, the notice that the competition is over
            // to 0.77, the competition info from 0.775 to 0.905 and the player's section from
            // 0.915. A band can grow only by taking room from its neighbours.
            SceneObject* root = SceneObject::CreateTemplate("CompetitionsScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<Engine::UI::Image>()->SetColor(Background);
            auto* screen = root->AddComponent<CompetitionsScreen>();
            screen->m_CanvasGroup = group;

            // The player: avatar (the profile button), name, medals, and the market.
            Engine::UI::Image* top = TemplateBox(root, "TopSection", {0, 0.915f}, {1, 1}, BarColor);
            // The button has no caption because the avatar fills it. The picture is kept out of
            // raycasts below so that the click goes to the button.
            screen->m_ProfileEditButton =
                TemplateButton(top->Owner(), "ProfileButton", "", {0.02f, 0.08f}, {0.16f, 0.92f}, RowColor);
            screen->m_PlayerAvatar = TemplateBox(screen->m_ProfileEditButton->Owner(), "Avatar", {0.08f, 0.08f},
                                                 {0.92f, 0.92f}, Engine::Color::White());
            screen->m_PlayerAvatar->SetPreserveAspect(true);
            screen->m_PlayerAvatar->SetRaycastTarget(false);
            screen->m_PlayerName =
                Label(top->Owner(), "PlayerName", "", 22, {0.18f, 0.5f}, {0.6f, 1}, Engine::UI::TextAnchor::MiddleLeft);
            SceneObject* medals = Group(top->Owner(), "Medals", {0.18f, 0}, {0.6f, 0.5f});
            screen->m_MedalsBronzeText =
                Label(medals, "Bronze", "0", 18, {0, 0}, {0.33f, 1}, Engine::UI::TextAnchor::MiddleLeft);
            screen->m_MedalsBronzeText->SetColor({0.8f, 0.5f, 0.3f, 1});
            screen->m_MedalsSilverText = Label(medals, "Silver", "0", 18, {0.33f, 0}, {0.66f, 1});
            screen->m_MedalsSilverText->SetColor({0.8f, 0.8f, 0.85f, 1});
            screen->m_MedalsGoldText = Label(medals, "Gold", "0", 18, {0.66f, 0}, {1, 1});
            screen->m_MedalsGoldText->SetColor(Gold);
            // The market's button; the market itself is its own screen's.
            CompetitionsShopButton::Attach(*TemplateButton(top->Owner(), "UI_Button_Market", "Market", {0.64f, 0.15f},
                                                           {0.98f, 0.85f}, {0.3f, 0.55f, 0.3f, 1}, 22));

            // The competition: its rules and its countdowns.
            Engine::UI::Image* info =
                TemplateBox(root, "CompetitionInfo", {0.02f, 0.775f}, {0.98f, 0.905f}, PanelColor);
            screen->m_CompetitionInfoGameObject = info->Owner();
            // Made here because RulesWidget fills it, but hung from the root so that the popups
            // span the whole screen. It is moved in front of the other parts near the end.
            SceneObject* popups = Group(root, "InfoPopups", {0, 0}, {1, 1});
            SceneObject* points = Group(info->Owner(), "Point_TutorialStep", {0, 0}, {1, 1});
            screen->m_RuleInfoWidget = RulesWidget(points, popups);
            SceneObject* timer = Group(info->Owner(), "CompetitionTimer", {0.02f, 0.02f}, {0.98f, 0.38f});
            // The timer row is split into halves. The ends-in half is also stored as an object, so
            // it can be switched off whole, caption included, while the next start stays visible.
            SceneObject* endsIn = Group(timer, "EndsIn", {0, 0}, {0.5f, 1});
            Label(endsIn, "Caption", "Ends in", 18, {0, 0}, {0.45f, 1}, Engine::UI::TextAnchor::MiddleLeft);
            screen->m_EndsInText = Label(endsIn, "Time", "", 18, {0.45f, 0}, {1, 1});
            screen->m_EndsInGameObject = endsIn;
            SceneObject* startsIn = Group(timer, "StartsIn", {0.5f, 0}, {1, 1});
            Label(startsIn, "Caption", "Next in", 18, {0, 0}, {0.45f, 1}, Engine::UI::TextAnchor::MiddleLeft);
            screen->m_StartsInText = Label(startsIn, "Time", "", 18, {0.45f, 0}, {1, 1});

            // Over or locked: in place of the podium's caption.
            Engine::UI::Image* over =
                TemplateBox(root, "CompetitionOver", {0.02f, 0.715f}, {0.98f, 0.77f}, {0.45f, 0.2f, 0.2f, 1});
            screen->m_CompetitionOverOrNotAllowedTitleText =
                Label(over->Owner(), "Title", "", 20, {0.02f, 0}, {0.5f, 1});
            screen->m_CompetitionNotAllowedRankText = Label(over->Owner(), "Rank", "", 16, {0.5f, 0}, {0.98f, 1});
            over->Owner()->SetActive(false);
            screen->m_CompetitionOverGameObject = over->Owner();
            Engine::UI::Text* warning =
                Label(root, "SignedOutWarning", "Signed out: competition points are not counted", 16, {0.02f, 0.69f},
                      {0.98f, 0.715f});
            warning->SetColor({1, 0.5f, 0.4f, 1});
            warning->Owner()->SetActive(false);
            screen->m_FacebookWarningGameObject = warning->Owner();

            // The standings: the podium, the list, and the player's own row.
            SceneObject* board = Group(root, "CompetitionLeaderboard", {0.02f, 0.09f}, {0.98f, 0.685f});
            // The podium rows are fixed and not part of the scrolling list. They take 0.905 to 1,
            // 0.81 to 0.895 and 0.715 to 0.8 of the board, the list takes 0.115 to 0.7, and the
            // player's own row the bottom 0.095. Podium and own row therefore stay in view while
            // the list scrolls.
            screen->m_PinnedFirstPlayerRow = BuildRow(board, "FirstPlace", {0, 0.905f}, {1, 1}, true);
            screen->m_PinnedSecondPlayerRow = BuildRow(board, "SecondPlace", {0, 0.81f}, {1, 0.895f});
            screen->m_PinnedThirdPlayerRow = BuildRow(board, "ThirdPlace", {0, 0.715f}, {1, 0.8f});
            SceneObject* list = Group(board, "Ranks", {0, 0.115f}, {1, 0.7f});
            auto* scroll = list->AddComponent<Engine::UI::ScrollView>();
            scroll->SetHorizontal(false);
            // The mask cuts rows off at the edges of the list; without it, scrolled rows would be
            // drawn over the podium and the player's own row.
            list->AddComponent<Engine::UI::RectMask>();
            SceneObject* content = SceneObject::Create("Content", list);
            // Both anchors lie on the list's top edge and so give the content no height. With the
            // pivot at the top as well, it grows downward when its height is set.
            Stretch(content, {0, 1}, {1, 1})->SetPivot({0.5f, 1});
            scroll->SetContent(content);
            auto* details = list->AddComponent<Korvel::Framework::Scrolling::ScrollerDetails>();
            auto* itemDetails =
                list->AddComponent<Korvel::Framework::Scrolling::InfinityScroller::ScrollerItemDetails>();
            // The list shows copies of the row; the original stays under a holder that is never shown.
            SceneObject* templates = SceneObject::Create("Templates", root);
            templates->SetActive(false);
            SceneObject* rowTemplate = SceneObject::Create("RowTemplate", templates);
            auto* rowRect = rowTemplate->AddComponent<Engine::UI::LayoutRect>();
            // Hung from the top of the list's content, one under another.
            rowRect->SetAnchorMin({0.5f, 1});
            rowRect->SetAnchorMax({0.5f, 1});
            // Both anchors are the same point and give the row no size, so width and height are
            // set here, in layout units.
            rowRect->SetSizeDelta({500, 48});
            rowTemplate->AddComponent<Engine::UI::Image>()->SetColor(RowColor);
            RowOn(rowTemplate);
            rowTemplate->SetActive(false);
            itemDetails->ItemReference = rowTemplate;
            // These checks are called by hand, and their order matters: the row reference is in
            // place before the details are validated, and the scroller is validated only after it
            // has both details and its own settings.
            details->OnValidate();
            itemDetails->OnValidate();
            auto* scroller = list->AddComponent<Korvel::Framework::Scrolling::Infinity::InfinityScrollView>();
            scroller->m_ScrollerDetails = details;
            scroller->m_ScrollItemDetails = itemDetails;
            scroller->itemGenerate = 10;
            // The list does not set itself up on waking, since the template holds no standings to
            // fill it with.
            scroller->setupOnAwake = false;
            scroller->OnValidate();
            screen->m_InfinityScroller = scroller;
            screen->m_PinnedLocalPlayerRow = BuildRow(board, "LocalPlayer", {0, 0}, {1, 0.095f});

            Engine::UI::Image* loading = TemplateBox(board, "Loading", {0, 0.3f}, {1, 0.6f}, PanelColor);
            Label(loading->Owner(), "Label", "Loading the competition...", 22, {0, 0}, {1, 1});
            loading->Owner()->SetActive(false);
            screen->m_LoadingDataGameObject = loading->Owner();
            // Has the same anchors as the board and an opaque colour, so a failed load hides the
            // whole standings area, podium included. Keep the two rectangles equal.
            Engine::UI::Image* failed = TemplateBox(root, "LoadingFailed", {0.02f, 0.09f}, {0.98f, 0.685f}, PanelColor);
            Label(failed->Owner(), "Label", "The competition could not be loaded", 22, {0.02f, 0.4f}, {0.98f, 0.6f});
            failed->Owner()->SetActive(false);
            screen->m_LoadingFailedOverlay = failed->Owner();

            screen->m_NavigationPanel = NavigationBar(root);
            // This order decides what covers what. The info popups move in front of everything
            // built so far, the bar included, and the profile popup is made after them so that it
            // comes in front in turn. A new full-screen layer has to find its place in this order.
            popups->GetTransform()->SetAsLastSibling();
            screen->m_ProfileEditPopup = ProfilePopup(root);
            // Stands below the profile panel, which ends at 0.12, but inside the popup's root, so
            // it appears and goes with the popup. The reference is held by the screen and not by
            // the popup.
            screen->m_ProfileEditCloseButton = TemplateButton(screen->m_ProfileEditPopup->Owner(), "CloseProfile",
                                                              "Close", {0.3f, 0.02f}, {0.7f, 0.1f});
            return root;
        }

        // The hub's bar gains the competitions tab between its battle and card tabs.
        void AddCompetitionsTabToHub(SceneObject* hub)
        {
            using namespace Scripts::Runtime::UI::Navigation;
            // Goes from the hub to its bar and on to the panel component. Each step gives null
            // when the one before did, so a missing hub or a hub without this bar is left as it
            // is.
            Engine::Transform* barTransform = hub != nullptr ? hub->GetTransform()->Find("NavigationPanel") : nullptr;
            SceneObject* bar = barTransform != nullptr ? barTransform->Owner() : nullptr;
            auto* navigation = bar != nullptr ? bar->GetComponent<NavigationPanel>() : nullptr;
            // Looking for an existing tab keeps a second call from adding another. The test relies
            // on the button below being named Competitions.
            if (navigation == nullptr || bar->GetTransform()->Find("Competitions") != nullptr)
                return;
            // Takes the same place as the middle tab of this screen's own bar. SpreadHubTabs runs
            // last, when the new button is already among the bar's children.
            Engine::UI::Button* button =
                TemplateButton(bar, "Competitions", "Compete", {0.35f, 0.1f}, {0.65f, 0.9f}, PanelColor);
            auto* tab = button->Owner()->AddComponent<CompetitionsScreenNavigation>();
            tab->m_Button = button;
            DecorateCompetitionsTab(hub, tab, button);
            // Appended after the tabs already there, although the button stands in the middle, so
            // the order of Navigators is not the order on screen.
            navigation->Navigators.emplace_back(tab);
            Scripts::Runtime::Screens::SpreadHubTabs(bar);
        }
    } // namespace

    // Gives the registry a way to BuildScreen, which is local to this source. The caller gets the
    // root of a newly built tree.
    Engine::SceneObject* CompetitionsScreen::BuildTemplate()
    {
        return BuildScreen();
    }

    // Both calls hand over a function. The screen's builder is registered under its template
    // address, while the hub's extension works on the object the battle screen code passes to it,
    // which is why it tests for null and for an existing tab.
    void RegisterCompetitionsScreensContent()
    {
        Engine::TemplateRegistry::Register(CompetitionsScreen::TemplateAddress, &CompetitionsScreen::BuildTemplate,
                                           true);
        Scripts::Runtime::Screens::ExtendBattleScreenTemplate(&AddCompetitionsTabToHub);
    }
} // namespace Scripts::Runtime::Competitions

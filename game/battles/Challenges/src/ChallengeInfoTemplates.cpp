/*
 * Builds in code the UI templates that explain how points are earned, and registers one factory
 * per template address. Register walks a table that pairs an address with a list of sections; when
 * a factory runs, BuildInfo makes the root, the caption and the scrolled column, then lets
 * AddSection add one widget per section. Each widget gets a container for its rows and a hidden
 * row to use as its prefab. The templates hold no challenge data: texts, counts and icons stay
 * blank or neutral until the widgets are set up.
 */
#include "ChallengeTemplateParts.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "game/Challenges/Screen/ChallengeInfoWidgets.h"
#include "game/Screens/TemplateLayout.h"

#include <array>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using namespace Screens;
        using namespace TemplateParts;
        using Engine::SceneObject;

        constexpr float RowHeight = 46;
        // The order matters: Rarities takes links from the front, so a request for one yields
        // Common.
        constexpr std::array<const char*, 3> ShownRarities{"assets/rarities/Common", "assets/rarities/Rare",
                                                           "assets/rarities/Epic"};
        constexpr const char* DungeonCaptionTerm = "Challenges/DungeonFinishCaption";

        // One value per kind of points table. A template lists the sections it wants, and
        // AddSection turns each into a widget with its rows.
        enum class Section
        {
            Rarities,
            Spells,
            Upgrades,
            Currencies,
            DungeonClasses,
            MapObjects,
            HeroAbilities,
        };

        // Links the first count rarities. The count is capped by the table, so asking for 5 gives
        // 3 links and asking for 0 gives none.
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> Rarities(size_t count)
        {
            std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> links;
            for (size_t i = 0; i < count && i < ShownRarities.size(); ++i)
                links.emplace_back(ShownRarities[i]);
            return links;
        }

        // Shared base of the card, coin, spell and caption rows. It returns the background image,
        // and callers go on from its Owner to add their own widget and labels.
        Engine::UI::Image* RowBack(SceneObject* parent, const char* name)
        {
            Engine::UI::Image* back = TemplateBox(parent, name, {0, 0}, {1, 1}, RowColor);
            // The row sits in a column layout, so its height is given as a preferred height and
            // not through the anchors.
            back->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
            // The row is a pattern for others, so it is built inactive and does not show up as an
            // empty line itself.
            back->Owner()->SetActive(false);
            return back;
        }

        // Takes the right part of the row, from 0.72 to 0.97 of its width. Captions and names end
        // at 0.72, so a longer text does not run under the number as long as it keeps to its box.
        Engine::UI::Text* CountLabel(SceneObject* row)
        {
            Engine::UI::Text* count = TemplateLabel(row, "Count", "", 22, {0.72f, 0}, {0.97f, 1});
            count->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
            count->SetColor(Gold);
            return count;
        }

        CaptionPointInfoWidget* CaptionRow(SceneObject* parent)
        {
            SceneObject* back = RowBack(parent, "CaptionRow")->Owner();
            auto* row = back->AddComponent<CaptionPointInfoWidget>();
            row->Caption = TemplateLabel(back, "Caption", "", 20, {0.03f, 0}, {0.72f, 1});
            row->Caption->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            row->Count = CountLabel(back);
            return row;
        }

        // The icon is a card or a coin: the rarity rows tint it, the currency rows set its sprite.
        IconPointInfoWidget* IconRow(SceneObject* parent, const char* label)
        {
            SceneObject* back = RowBack(parent, "IconRow")->Owner();
            auto* row = back->AddComponent<IconPointInfoWidget>();
            row->Curency = TemplateBox(back, "Icon", {0.03f, 0.1f}, {0.2f, 0.9f}, Engine::Color::White());
            // Cards and coins share this box, so the picture keeps its own proportions instead of
            // stretching to the box.
            row->Curency->SetPreserveAspect(true);
            // The label is drawn on the icon itself. The rarity rows pass "Card"; the currency
            // rows pass null and get no label object at all.
            if (label != nullptr)
                TemplateLabel(row->Curency->Owner(), "Label", label, 16)->SetColor({0.1f, 0.1f, 0.12f, 1});
            row->Count = CountLabel(back);
            return row;
        }

        SpellPointInfoWidget* SpellRow(SceneObject* parent)
        {
            SceneObject* back = RowBack(parent, "SpellRow")->Owner();
            auto* row = back->AddComponent<SpellPointInfoWidget>();
            // The header sits on the same object as the row widget and is handed to it, so the
            // widget can show a whole spell through the header without knowing its icon and name
            // parts.
            auto* header = back->AddComponent<Screens::GameCardHeader>();
            header->Icon = TemplateBox(back, "Icon", {0.03f, 0.08f}, {0.14f, 0.92f}, Engine::Color::White());
            header->Icon->SetPreserveAspect(true);
            header->NameText = TemplateLabel(back, "Name", "", 20, {0.17f, 0}, {0.72f, 1});
            header->NameText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            row->SpellHeader = header;
            row->Count = CountLabel(back);
            return row;
        }

        // The tier's name over one caption row per level.
        UpgradeHeroAbilityInfoWidget* TierRow(SceneObject* parent)
        {
            SceneObject* object = SceneObject::Create("TierRow", parent);
            Stretch(object);
            Column(object, 4);
            auto* row = object->AddComponent<UpgradeHeroAbilityInfoWidget>();
            row->TierCaption = TemplateLabel(object, "Tier", "", 22, {0, 0}, {1, 1});
            row->TierCaption->SetColor(Gold);
            // The tier name is lower than a normal row: 46 * 0.8 gives 36.8.
            row->TierCaption->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight * 0.8f);
            // The levels get an object of their own, because the nested list needs a container
            // that does not also hold the tier caption.
            SceneObject* levels = SceneObject::Create("Levels", object);
            Stretch(levels);
            Column(levels, 4);
            auto* list = levels->AddComponent<CaptionPointInfoListWidget>();
            list->PanelContent = levels;
            // The pattern row lives inside the list's own container here, unlike the section
            // widgets, whose pattern rows hang on the root. It is inactive, so it takes no visible
            // place among the levels.
            list->Prefab = CaptionRow(levels);
            row->PointList = list;
            // The whole tier row is a pattern as well, and this one is not made by RowBack, so it
            // has to be switched off here.
            object->SetActive(false);
            return row;
        }

        // The rows of one widget, one under another in the scrolled column.
        SceneObject* RowsIn(SceneObject* column, const char* name)
        {
            SceneObject* rows = SceneObject::Create(name, column);
            Stretch(rows);
            Column(rows, 6);
            return rows;
        }

        // Each case follows the same plan: the widget goes on the root, its row container into the
        // column, and its pattern row under the root, outside the scrolled content. A new Section
        // value needs a case here, or it adds nothing to the page.
        void AddSection(SceneObject* root, SceneObject* column, Section section)
        {
            switch (section)
            {
            case Section::Rarities:
            {
                auto* widget = root->AddComponent<CardRarityInfoPrefabWidget>();
                widget->m_Rarities = Rarities(ShownRarities.size());
                widget->PanelContent = RowsIn(column, "RarityRows");
                widget->Prefab = IconRow(root, "Card");
                break;
            }
            case Section::Spells:
            {
                auto* widget = root->AddComponent<SpellCategoryInfoPrefabWidget>();
                widget->PanelContent = RowsIn(column, "SpellRows");
                widget->Prefab = SpellRow(root);
                break;
            }
            case Section::Upgrades:
            {
                auto* widget = root->AddComponent<CardUpgradeInfoPrefabWidget>();
                // One rarity, Common, is enough: the upgrade widget prices its levels with the
                // first link only. With an empty list it would log an error and leave its modules
                // out.
                widget->m_Rarities = Rarities(1);
                widget->PanelContent = RowsIn(column, "UpgradeRows");
                widget->Prefab = CaptionRow(root);
                break;
            }
            case Section::Currencies:
            {
                auto* widget = root->AddComponent<CurrencyInfoPrefabWidget>();
                widget->PanelContent = RowsIn(column, "CurrencyRows");
                widget->Prefab = IconRow(root, nullptr);
                break;
            }
            case Section::DungeonClasses:
            {
                auto* widget = root->AddComponent<DungeonClassFinishInfoPrefabWidget>();
                // The widget uses this term's translation as a format pattern and puts the name of
                // each dungeon class into it.
                widget->CaptionTerm = Korvel::Framework::Localization::LocalizedTermId(DungeonCaptionTerm);
                widget->PanelContent = RowsIn(column, "DungeonRows");
                widget->Prefab = CaptionRow(root);
                break;
            }
            case Section::MapObjects:
            {
                auto* widget = root->AddComponent<MapObjectExhaustInfoPrefabWidget>();
                widget->PanelContent = RowsIn(column, "MapObjectRows");
                widget->Prefab = CaptionRow(root);
                break;
            }
            case Section::HeroAbilities:
            {
                auto* widget = root->AddComponent<UpgradeHeroAbilityInfoPrefabWidget>();
                widget->PanelContent = RowsIn(column, "TierRows");
                widget->Prefab = TierRow(root);
                break;
            }
            }
        }

        // The widgets sit on the root, as the information tab looks for them there; their rows go
        // into one scrolled column under a caption.
        SceneObject* BuildInfo(const char* name, const std::vector<Section>& sections)
        {
            SceneObject* root = SceneObject::CreateTemplate(name);
            Stretch(root);
            TemplateLabel(root, "Caption", "How to earn points", 24, {0, 0.9f}, {1, 1})->SetColor(Gold);
            SceneObject* column = TemplateScroller(root, "Scroller", {0.02f, 0}, {0.98f, 0.89f}).Content;
            Column(column, 12);
            // The column's height follows the preferred heights of what it holds, so the scrolled
            // content grows with the number of rows.
            column->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
                Engine::UI::ContentFitter::FitMode::PreferredSize);
            // Containers are created in list order, so the order in the table is the order on the
            // page.
            for (Section section : sections)
                AddSection(root, column, section);
            return root;
        }

        // One entry of the registration table: the address the template is registered under, the
        // name of its root object, and its sections from top to bottom.
        struct InfoTemplate
        {
            const char* Address;
            const char* Name;
            std::vector<Section> Sections;
        };
    } // namespace

    void InfoTemplates::Register()
    {
        // The unqualified names are template addresses and those with Section:: are page parts, so
        // MapObjects and Section::MapObjects in one entry are different things. DungeonMaps shows
        // the classes first, then the map objects, then the currencies.
        static const std::vector<InfoTemplate> Templates{
            {CardsCollected, "CardsCollectedInfo", {Section::Rarities, Section::Spells}},
            {CardsUpgraded, "CardsUpgradedInfo", {Section::Upgrades}},
            {Currencies, "CurrenciesInfo", {Section::Currencies}},
            {Dungeons, "DungeonsInfo", {Section::DungeonClasses}},
            {DungeonMaps, "DungeonMapsInfo", {Section::DungeonClasses, Section::MapObjects, Section::Currencies}},
            {MapObjects, "MapObjectsInfo", {Section::MapObjects}},
            {HeroAbilities, "HeroAbilitiesInfo", {Section::HeroAbilities}},
            {HeroRanks, "HeroRanksInfo", {Section::Upgrades, Section::HeroAbilities}},
        };
        // Nothing is built at this point. Each factory keeps its own copy of the entry and makes
        // the template when it is called.
        for (const InfoTemplate& each : Templates)
            Engine::TemplateRegistry::Register(each.Address, [each] { return BuildInfo(each.Name, each.Sections); });
    }
} // namespace Scripts::Runtime::Challenges

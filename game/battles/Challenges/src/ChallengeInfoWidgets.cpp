/*
 * Fills the points tables of the challenge information page from the modules of a challenge. A
 * section widget's Setup picks the modules of its kind, turns their prices into a list of details
 * and calls Create with the number of rows; SetupPrefab then writes the detail at a given index
 * into a row. The detail list is the link between the two steps, so it has to be complete before
 * Create and must stay unchanged while rows are being filled. Hero abilities go one level deeper,
 * as each tier row holds a list of its own.
 */
#include "game/Challenges/Screen/ChallengeInfoWidgets.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/Extensions/StringExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/Modules/GameEventModules.h"
#include "game/Challenges/Modules/HeroSpellCardModules.h"
#include "game/Challenges/Modules/UnitCardModules.h"

#include <array>
#include <utility>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Korvel::Framework::Localization::LocalizedTermId;
        using Map::Interactables::InteractableBuildingType;
        using Map::Interactables::MapInetractableType;

        std::string Translation(std::string term)
        {
            return LocalizedTermId(std::move(term)).GetTranslation();
        }

        // Every module of the challenge of the class, in the challenge's order.
        template <typename TModule> std::vector<const TModule*> ModulesOf(const IChallenge& challenge)
        {
            std::vector<const TModule*> found;
            // The cast also matches classes derived from TModule and interfaces that a module
            // implements. The pointers are borrowed: the challenge still owns the modules, so the
            // result must not outlive them.
            for (const auto& module : challenge.Modules())
                if (const auto* wanted = dynamic_cast<const TModule*>(module.get()))
                    found.push_back(wanted);
            return found;
        }

        // The names the terms are built from, as the classes and kinds are spelled in data.
        const char* NameOf(Map::DungeonClass dungeonClass)
        {
            // The table is indexed by the enum's value, so its order has to follow DungeonClass.
            // Value 2 gives "Gold"; a value of 7 or more gives an empty name instead of reading
            // past the end.
            static constexpr std::array<const char*, 7> Names{"Bronze",    "Silver",   "Gold",  "Platinum",
                                                              "Rudoridad", "Pantheon", "Avalon"};
            const auto index = static_cast<size_t>(dungeonClass);
            return index < Names.size() ? Names[index] : "";
        }

        const char* NameOf(MapInetractableType type)
        {
            switch (type)
            {
            case MapInetractableType::Battle:
                return "Battle";
            case MapInetractableType::Resource:
                return "Resource";
            case MapInetractableType::Chest:
                return "Chest";
            case MapInetractableType::Building:
                return "Building";
            case MapInetractableType::Portal:
                return "Portal";
            case MapInetractableType::Other:
                // Leaves the switch for the shared return below, which also serves a value outside
                // the enum.
                break;
            }
            return "Other";
        }

        const char* NameOf(InteractableBuildingType type)
        {
            static constexpr std::array<const char*, 5> Names{"Castle", "Mine", "Shrine", "Gate", "Other"};
            const auto index = static_cast<size_t>(type);
            // An index past the table falls back to "Other", the same name as the last entry.
            return index < Names.size() ? Names[index] : "Other";
        }

        // Shows an upgrade as a step from the level before: level 2 reads "1 » 2", level 5 reads
        // "4 » 5".
        std::string LevelCaption(int32_t level)
        {
            return Korvel::Framework::Core::Extensions::StringExtensions::Format(
                "{0} » {1}", std::array<std::string, 2>{std::to_string(level - 1), std::to_string(level)});
        }

        void WriteCount(const Engine::ObjectRef<Engine::UI::Text>& text, int32_t points)
        {
            // A row without a count label is left as it is, so templates may omit it.
            if (Engine::UI::Text* count = text.Get())
                count->SetText(std::to_string(points));
        }
    } // namespace

    void CaptionPointInfoWidget::Setup(const std::string& caption, int32_t points)
    {
        if (Engine::UI::Text* text = Caption.Get())
            text->SetText(caption);
        WriteCount(Count, points);
    }

    void CaptionPointInfoListWidget::Create(std::vector<Detail> values)
    {
        *m_Details = std::move(values);
        // The details are stored before this call, because SetupPrefab looks them up by index. The
        // base class is named in full, as this class's own Create takes the details and not a
        // count.
        UI::Common::RecyclablePrefabPanel<CaptionPointInfoWidget>::Create(static_cast<int>(m_Details->size()), nullptr);
    }

    void CaptionPointInfoListWidget::SetupPrefab(CaptionPointInfoWidget* row, int index)
    {
        // The index must lie within the last list given to Create; at() throws std::out_of_range
        // otherwise. The other SetupPrefab methods rely on the same rule.
        const Detail& detail = m_Details->at(static_cast<size_t>(index));
        if (Engine::UI::Text* text = row->Caption.Get())
            text->SetText(detail.Caption);
        if (Engine::UI::Text* text = row->Count.Get())
            text->SetText(detail.Count);
    }

    // Fills one tier: its name on top, then one row per level through the nested list. A level
    // entry with level 3 and 50 points becomes "2 » 3" with the count "50".
    void UpgradeHeroAbilityInfoWidget::Setup(const AbilityTierLevels& detail)
    {
        if (Engine::UI::Text* text = TierCaption.Get())
        {
            const auto* tier = detail.Tier.Get();
            // Without a tier the caption is cleared, so a reused row does not keep the name of the
            // tier it showed before.
            text->SetText(tier != nullptr ? tier->TierName.GetTranslation() : std::string());
        }
        std::vector<CaptionPointInfoListWidget::Detail> values;
        values.reserve(detail.Points.size());
        for (const LevelPoints& level : detail.Points)
            values.push_back({LevelCaption(level.Level), std::to_string(level.Points)});
        if (CaptionPointInfoListWidget* list = PointList.Get())
            list->Create(std::move(values));
    }

    // Makes one entry per pair of module and rarity, priced for a single card. Two collection
    // modules and three rarities give up to six rows, grouped by module.
    void CardRarityInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        m_Detail->clear();
        for (const ICardCollectionModule* module : ModulesOf<ICardCollectionModule>(challenge))
            for (const auto& link : m_Rarities)
            {
                const auto* rarity = link.Get();
                m_Detail->push_back({rarity, module->GetPoints(rarity, 1)});
            }
        // Rarities that earn nothing are removed before the count is taken, so they leave neither
        // an empty row nor a gap in the indices.
        std::erase_if(*m_Detail, [](const Detail& detail) { return detail.Points <= 0; });
        Create(static_cast<int>(m_Detail->size()), nullptr);
    }

    void CardRarityInfoPrefabWidget::SetupPrefab(IconPointInfoWidget* row, int index)
    {
        const Detail& detail = m_Detail->at(static_cast<size_t>(index));
        // The rarity is shown by tinting the card icon. If the rarity is missing, the icon keeps
        // its colour and the count is still written.
        if (Engine::UI::Image* image = row->Curency.Get(); image != nullptr && detail.Rarity != nullptr)
            image->SetColor(detail.Rarity->Color);
        WriteCount(row->Count, detail.Points);
    }

    void CardUpgradeInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        m_Detail->clear();
        for (const ICardUpgradeModule* module : ModulesOf<ICardUpgradeModule>(challenge))
        {
            if (m_Rarities.empty())
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CardUpgradeInfoPrefabWidget>().Error(
                    "'{}' lists no rarity to price card levels with: a card-upgrade module is left out.",
                    Owner()->Name());
                // Only this module is passed over. The loop still ends in Create, so the panel is
                // brought in line with an empty list too.
                continue;
            }
            // Levels are priced with the first rarity alone; further links in the list have no
            // effect on this table.
            const auto* rarity = m_Rarities.front().Get();
            // Hero modules have their own top level, so the kind of module decides how many rows
            // it adds.
            const int32_t last =
                dynamic_cast<const HeroUpgradeModule*>(module) != nullptr ? HeroMaxLevel : CardMaxLevel;
            // Starts at 2 because a row describes the step up from the level before, and level 1
            // has none. A top level of 5 would give four rows, from "1 » 2" to "4 » 5".
            for (int32_t level = 2; level <= last; ++level)
                m_Detail->push_back({level, module->GetPoints(rarity, level)});
        }
        Create(static_cast<int>(m_Detail->size()), nullptr);
        // The row container is hidden when no module gave a price and shown again when one did, so
        // a page shared with another section keeps no empty block.
        if (Engine::SceneObject* content = PanelContent.Get())
            content->SetActive(!m_Detail->empty());
    }

    void CardUpgradeInfoPrefabWidget::SetupPrefab(CaptionPointInfoWidget* row, int index)
    {
        const Detail& detail = m_Detail->at(static_cast<size_t>(index));
        row->Setup(LevelCaption(detail.Level), detail.Points);
    }

    void CurrencyInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        for (const auto* module : ModulesOf<CurrencyObtainedChallengeModule>(challenge))
        {
            m_Detail->clear();
            for (const auto& link : module->Currencies())
            {
                const auto* currency = link.Get();
                // Priced for a count of 1, so the row tells what a single unit of the currency is
                // worth.
                m_Detail->push_back({currency, module->Calc().GetPoints({.Currency = currency, .Count = 1})});
            }
            Create(static_cast<int>(m_Detail->size()));
        }
    }

    void CurrencyInfoPrefabWidget::SetupPrefab(IconPointInfoWidget* row, int index)
    {
        const Detail& detail = m_Detail->at(static_cast<size_t>(index));
        if (Engine::UI::Image* image = row->Curency.Get(); image != nullptr && detail.Currency != nullptr)
        {
            const auto* sprite = detail.Currency->Icon.Get();
            // A currency without an icon clears the sprite, so a reused row does not show the
            // previous currency's picture.
            image->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        WriteCount(row->Count, detail.Points);
    }

    void DungeonClassFinishInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        for (const auto* module : ModulesOf<DungeonFinishedChallengeModule>(challenge))
        {
            m_Detail->clear();
            // The pattern is translated once per module and reused for all its classes.
            const std::string pattern = CaptionTerm.GetTranslation();
            for (Map::DungeonClass dungeonClass : module->Classes())
            {
                // The class name is translated on its own before it goes into the pattern: Gold
                // looks up "Captions/Gold", and that text replaces the {0} placeholder.
                const std::array<std::string, 1> name{Translation(std::string("Captions/") + NameOf(dungeonClass))};
                m_Detail->push_back({Korvel::Framework::Core::Extensions::StringExtensions::Format(pattern, name),
                                     module->Calc().GetPoints({.Class = dungeonClass})});
            }
            Create(static_cast<int>(m_Detail->size()));
        }
    }

    void DungeonClassFinishInfoPrefabWidget::SetupPrefab(CaptionPointInfoWidget* row, int index)
    {
        const Detail& detail = m_Detail->at(static_cast<size_t>(index));
        row->Setup(detail.Caption, detail.Points);
    }

    void MapObjectExhaustInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        for (const auto* module : ModulesOf<PickMapInteractablesChallengeModule>(challenge))
        {
            // Only this calculator carries the per-type settings that the rows are listed from, so
            // modules that price map objects in another way are passed over.
            const auto* calculator = dynamic_cast<const MapInteractableTypeCalculator*>(&module->Calc());
            if (calculator == nullptr)
                continue;
            m_Detail->clear();
            // The name of the maps goes in front of each caption, with the space added here once
            // for both loops.
            const std::string maps = module->MapsName().GetTranslation() + " ";
            for (const MapInetractableTypePoints& entry : calculator->Settings().Types)
                m_Detail->push_back({maps + Translation(std::string(TypeCaptionTerm) + NameOf(entry.Type)),
                                     module->Calc().GetPoints({.ObjectType = entry.Type, .BuildingType = {}})});
            // Building overrides follow the general types. Each is priced as a Building together
            // with its own building type, so the calculator is asked about that very building.
            for (const MapInetractableBuldingTypePoints& entry : calculator->Settings().BuildingTypesOveride)
                m_Detail->push_back({maps + Translation(std::string(TypeCaptionTerm) + NameOf(entry.Type)),
                                     module->Calc().GetPoints(
                                         {.ObjectType = MapInetractableType::Building, .BuildingType = entry.Type})});
            Create(static_cast<int>(m_Detail->size()), nullptr);
        }
    }

    void MapObjectExhaustInfoPrefabWidget::SetupPrefab(CaptionPointInfoWidget* row, int index)
    {
        const Detail& detail = m_Detail->at(static_cast<size_t>(index));
        row->Setup(detail.Caption, detail.Points);
    }

    void SpellCategoryInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        for (const auto* module : ModulesOf<SpellCollectingModule>(challenge))
        {
            m_SpellDetail->clear();
            // Spells are priced by their rarity, for one copy. A link that yields no spell is
            // dropped here, so both kinds of condition below can pass theirs on unchecked.
            const auto add = [&](const ::Scripts::Cards::Spells::SpellCard* spell)
            {
                if (spell != nullptr)
                    m_SpellDetail->push_back({spell, module->GetPoints(spell->Rarity(), 1)});
            };
            // A specific condition adds one spell and a group adds each of its spells, in the
            // order of the data. Other kinds of condition add no rows, and a spell named by two
            // conditions is listed twice.
            for (const auto& condition : module->GetCondition().Conditions)
            {
                if (const auto* specific = dynamic_cast<const Spells::SpecificSpellCondition*>(condition.get()))
                    add(specific->Spell.Get());
                else if (const auto* group = dynamic_cast<const Spells::SpellGroupCondition*>(condition.get()))
                    for (const auto& spell : group->m_Spells)
                        add(spell.Get());
            }
            Create(static_cast<int>(m_SpellDetail->size()));
        }
    }

    void SpellCategoryInfoPrefabWidget::SetupPrefab(SpellPointInfoWidget* row, int index)
    {
        const Detail& detail = m_SpellDetail->at(static_cast<size_t>(index));
        // The header draws the spell's icon and name; the count is written even if the row has no
        // header.
        if (Screens::GameCardHeader* header = row->SpellHeader.Get())
            header->Show(detail.Spell);
        WriteCount(row->Count, detail.Points);
    }

    void UpgradeHeroAbilityInfoPrefabWidget::Setup(IChallenge& challenge)
    {
        for (const auto* module : ModulesOf<UpgradeHeroAbilityChallengeModule>(challenge))
        {
            *m_Detail = module->AbilityUpgradePoints();
            Create(static_cast<int>(m_Detail->size()), nullptr);
        }
    }

    void UpgradeHeroAbilityInfoPrefabWidget::SetupPrefab(UpgradeHeroAbilityInfoWidget* row, int index)
    {
        // The row fills its own nested list of levels from this entry, so a reused tier row gets a
        // new set of levels along with its new caption.
        row->Setup(m_Detail->at(static_cast<size_t>(index)));
    }
} // namespace Scripts::Runtime::Challenges

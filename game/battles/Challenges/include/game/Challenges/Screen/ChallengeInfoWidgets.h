#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/RecyclablePrefabPanel.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"
#include "game/Challenges/Screen/ChallengeWidgets.h"
#include "game/Common/RecyclablePrefabPanel.h"
#include "game/Spells/SpellCard.h"

#include <cstdint>
#include <string>
#include <vector>

// The widgets of a challenge's information template: each finds the point modules it knows on the
// challenge and lists what every kind of action is worth.
namespace Scripts::Runtime::Challenges
{
    // The row panels of the information widgets.
    template <typename TRow> using InfoRowsPanel = UI::Common::RecyclablePrefabPanel<TRow>;
    template <typename TRow>
    using PlainInfoRowsPanel = Korvel::Framework::Components::Panels::RecyclablePrefabPanel<TRow>;

    // A row: a caption and its points.
    class CaptionPointInfoWidget final : public Engine::Behaviour<CaptionPointInfoWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Count;
        Engine::ObjectRef<Engine::UI::Text> Caption;

        void Setup(const std::string& caption, int32_t points);
    };

    // A row: an icon and its points.
    class IconPointInfoWidget final : public Engine::Behaviour<IconPointInfoWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Count;
        Engine::ObjectRef<Engine::UI::Image> Curency;
    };

    // A row: a spell card and its points.
    class SpellPointInfoWidget final : public Engine::Behaviour<SpellPointInfoWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Count;
        Engine::ObjectRef<Screens::GameCardHeader> SpellHeader;
    };

    // Caption rows from pairs of caption and count text.
    class CaptionPointInfoListWidget final
        : public Engine::Behaviour<CaptionPointInfoListWidget, InfoRowsPanel<CaptionPointInfoWidget>>
    {
    public:
        struct Detail
        {
            std::string Caption;
            std::string Count;
        };

        void Create(std::vector<Detail> values);

    protected:
        void SetupPrefab(CaptionPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Details;
    };

    // A row: the tier's name over the points of each level of its abilities.
    class UpgradeHeroAbilityInfoWidget final : public Engine::Behaviour<UpgradeHeroAbilityInfoWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> TierCaption;
        Engine::ObjectRef<CaptionPointInfoListWidget> PointList;

        void Setup(const AbilityTierLevels& detail);
    };

    // Points per collected card of each listed rarity, over every card-collection module; rarities
    // worth nothing are left out.
    class CardRarityInfoPrefabWidget final
        : public Engine::Behaviour<CardRarityInfoPrefabWidget, InfoRowsPanel<IconPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            const Korvel::Framework::MetaCards::GameCardRarity* Rarity = nullptr;
            int32_t Points = 0;
        };

        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;

        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(IconPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Detail;
    };

    // Points per card level gained, over every card-upgrade module, priced at the first listed
    // rarity; its content shows only when there is a row.
    class CardUpgradeInfoPrefabWidget final
        : public Engine::Behaviour<CardUpgradeInfoPrefabWidget, InfoRowsPanel<CaptionPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            int32_t Level = 0;
            int32_t Points = 0;
        };

        // Units and spells level up to this, heroes rank up to the other.
        static constexpr int32_t CardMaxLevel = 15;
        static constexpr int32_t HeroMaxLevel = 7;

        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;

        // Without a listed rarity an upgrade module cannot be priced: it is logged and left out.
        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(CaptionPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Detail;
    };

    // Points per unit of each currency of the last currency module.
    class CurrencyInfoPrefabWidget final
        : public Engine::Behaviour<CurrencyInfoPrefabWidget, PlainInfoRowsPanel<IconPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            const Korvel::Framework::Currencies::GameCurrency* Currency = nullptr;
            int32_t Points = 0;
        };

        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(IconPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Detail;
    };

    // Points per finished dungeon of each class of the last dungeon module.
    class DungeonClassFinishInfoPrefabWidget final
        : public Engine::Behaviour<DungeonClassFinishInfoPrefabWidget, PlainInfoRowsPanel<CaptionPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            std::string Caption;
            int32_t Points = 0;
        };

        // A pattern for the class's name.
        Korvel::Framework::Localization::LocalizedTermId CaptionTerm;

        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(CaptionPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Detail;
    };

    // Points per used-up map object of each kind priced by the last map-object module.
    class MapObjectExhaustInfoPrefabWidget final
        : public Engine::Behaviour<MapObjectExhaustInfoPrefabWidget, InfoRowsPanel<CaptionPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            std::string Caption;
            int32_t Points = 0;
        };

        static constexpr const char* TypeCaptionTerm = "Challenges/PointsCaption/";

        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(CaptionPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_Detail;
    };

    // Points per collected card of each spell the last spell module names.
    class SpellCategoryInfoPrefabWidget final
        : public Engine::Behaviour<SpellCategoryInfoPrefabWidget, PlainInfoRowsPanel<SpellPointInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        struct Detail
        {
            const ::Scripts::Cards::Spells::SpellCard* Spell = nullptr;
            int32_t Points = 0;
        };

        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(SpellPointInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<Detail>> m_SpellDetail;
    };

    // Points per hero ability level, tier by tier, of the last hero ability module.
    class UpgradeHeroAbilityInfoPrefabWidget final
        : public Engine::Behaviour<UpgradeHeroAbilityInfoPrefabWidget, InfoRowsPanel<UpgradeHeroAbilityInfoWidget>>,
          public IInfoPrefabWidget
    {
    public:
        void Setup(IChallenge& challenge) override;

    protected:
        void SetupPrefab(UpgradeHeroAbilityInfoWidget* row, int index) override;

    private:
        Engine::Transient<std::vector<AbilityTierLevels>> m_Detail;
    };

    // The information templates of the challenge kinds, built in code.
    namespace InfoTemplates
    {
        inline constexpr const char* CardsCollected = "ui/challenges/CardsCollectedInfo";
        inline constexpr const char* CardsUpgraded = "ui/challenges/CardsUpgradedInfo";
        inline constexpr const char* Currencies = "ui/challenges/CurrenciesInfo";
        inline constexpr const char* Dungeons = "ui/challenges/DungeonsInfo";
        inline constexpr const char* DungeonMaps = "ui/challenges/DungeonMapsInfo";
        inline constexpr const char* MapObjects = "ui/challenges/MapObjectsInfo";
        inline constexpr const char* HeroAbilities = "ui/challenges/HeroAbilitiesInfo";
        inline constexpr const char* HeroRanks = "ui/challenges/HeroRanksInfo";

        void Register();
    } // namespace InfoTemplates
} // namespace Scripts::Runtime::Challenges

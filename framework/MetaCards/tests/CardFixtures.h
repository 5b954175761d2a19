/*
 * Supplies a concrete card, its saved state, upgrade rules, a database and a repository, so that
 * the generic card templates can be tested without game data. MakeCard builds cards whose power
 * follows their level, Rules turns a level into copies and cost, and Database hands those rules to
 * its base class. Changes made through the base come back through the overridden hooks and Save,
 * where they are recorded for the tests. State is written to and read from JSON by the description
 * at the end.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IContext.h"
#include "framework/MetaCards/GameCardInstance.h"
#include "framework/MetaCards/GameCardLevelAtributes.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardRepositoryScriptableService.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "framework/MetaCards/PlayerCardsDatabseScriptableService.h"
#include "framework/Testing/ServiceContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A small card kind to exercise the generic card machinery with.
namespace CardFixtures
{
    namespace MetaCards = Korvel::Framework::MetaCards;

    struct Level : MetaCards::GameCardLevelAtributes
    {
        int32_t Power = 0;
    };

    class Card : public Engine::DataAssetOf<Card>, public virtual MetaCards::IGameCard
    {
    public:
        int32_t CardId = 0;
        std::string Text;
        // Not owned: the rarity has to outlive the card, so a test keeps its shared pointer while
        // the card is in use.
        const MetaCards::GameCardRarity* CardRarity = nullptr;
        std::vector<Level> Levels;

        int32_t Id() const override { return CardId; }
        void SetId(int32_t id) override { CardId = id; }
        std::string DisplayName() const override { return Text; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return "about " + Text; }
        const MetaCards::GameCardRarity* Rarity() const override { return CardRarity; }

        const std::vector<Level>& GetAllLevelAttributes() const { return Levels; }
        // Levels count from 1 and are clamped at both ends. With three entries, level 0 and level
        // 1 read index 0, level 2 reads index 1, and level 10 gives min(10, 3) - 1 = 2. Without
        // entries, at() throws std::out_of_range: a positive level wraps to the largest index, and
        // 0 asks for index 0.
        const Level& GetLevelAttributes(int32_t level) const
        {
            const size_t index = level <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(level), Levels.size()) - 1;
            return Levels.at(index);
        }
    };

    // Builds a card with `levels` entries numbered from 1, entry i having power 10 * i, so the
    // default gives 10, 20 and 30. Passing 0 gives a card without level data.
    inline std::shared_ptr<Card> MakeCard(int32_t id, std::string name, int levels = 3)
    {
        auto card = Engine::DataAsset::Create<Card>();
        card->CardId = id;
        // Copied here because the next use moves the string away; swapping the two lines would
        // leave the display text with a moved-from value.
        card->Text = name;
        card->SetName(std::move(name));
        for (int i = 1; i <= levels; ++i)
        {
            Level level;
            level.level = i;
            level.Power = 10 * i;
            card->Levels.push_back(level);
        }
        return card;
    }

    class State : public MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t id = 0;
        int32_t count = 0;
        int32_t level = 0;
        // Not part of the IGameCardDynamicStats overrides below; it reaches the saved text through
        // the field description alone.
        bool Favourite = false;

        int32_t Id() const override { return id; }
        void SetId(int32_t value) override { id = value; }
        int32_t Count() const override { return count; }
        void SetCount(int32_t value) override { count = value; }
        // Inside this class the name Level means this method and hides the struct of the same
        // name.
        int32_t Level() const override { return level; }
        void SetLevel(int32_t value) override { level = value; }
    };

    using Instance = MetaCards::GameCardInstance<Card, Level, State>;

    // Every card reaches MaxLevel; each level needs `level` copies and costs 10 per level.
    class Rules : public MetaCards::IGameCardCalculations
    {
    public:
        int32_t MaxLevel = 4;

        int32_t GetCardsNeededForLevel(const MetaCards::IGameCard&, int32_t cardLevel) override { return cardLevel; }
        int64_t GetCardUpgradeCost(const MetaCards::IGameCard&, int32_t cardLevel) override { return 10 * cardLevel; }
        int32_t GetCardMaxLevel(const MetaCards::IGameCard&) override { return MaxLevel; }
        // Describes the step from currentLevel to the next one: at level 1 it answers 2 copies, a
        // cost of 20 and the maximum of 4. It does not stop at the maximum, so at level 4 it still
        // asks for 5 copies, and callers have to compare the level with MaxLevel.
        std::shared_ptr<MetaCards::IGameCardUpgrade> GetNextLevelUpgradeDetails(const MetaCards::IGameCard& card,
                                                                                int32_t currentLevel) override
        {
            auto details = std::make_shared<MetaCards::CardUpgradeDetails>();
            details->SetMaxLevel(GetCardMaxLevel(card));
            details->SetCardsNeededForNextLevel(GetCardsNeededForLevel(card, currentLevel + 1));
            details->SetUpgradeCost(GetCardUpgradeCost(card, currentLevel + 1));
            return details;
        }
    };

    // The database of the fixture cards under "Fixture_Cards", recording its hooks and saves.
    class Database : public MetaCards::PlayerCardsDatabseScriptableService<Instance, Card, Level, State>
    {
    public:
        std::shared_ptr<Engine::DataAsset> Clone() const override { return std::make_shared<Database>(*this); }

        std::string Key() const override { return "Fixture_Cards"; }
        MetaCards::IGameCardCalculations& UpgradeCalculations() override { return CardRules; }

        // Counts the request first and then lets the base class do the real save, so tests can
        // check both the number of saves and the stored text.
        void Save() override
        {
            ++Saves;
            PlayerCardsDatabseScriptableService::Save();
        }

        Rules CardRules;
        Korvel::Framework::Testing::ServiceContext Game;
        int Saves = 0;
        std::vector<std::string> Changes;

    protected:
        Korvel::Framework::Core::IGameContext* m_GameContext() const override
        {
            return const_cast<Korvel::Framework::Testing::ServiceContext*>(&Game);
        }
        void OnCardCountChange(int32_t cardId, int32_t from, int32_t to) override
        {
            Changes.push_back("count " + std::to_string(cardId) + ": " + std::to_string(from) + " -> " +
                              std::to_string(to));
        }
        // `change` is the number of levels gained, not the level reached: going from 3 to 4 is
        // recorded as "+1".
        void OnCardLevelChange(int32_t cardId, int32_t change) override
        {
            Changes.push_back("level " + std::to_string(cardId) + ": +" + std::to_string(change));
        }
    };

    class Repository : public MetaCards::GameCardRepositoryScriptableService<Card, Level>
    {
    public:
        using GameCardRepositoryScriptableService::GetCards;

        std::shared_ptr<Engine::DataAsset> Clone() const override { return std::make_shared<Repository>(*this); }

        // The source list for the index. Cards have to be added before the first Init, since a
        // later Init does not index again.
        std::vector<std::shared_ptr<Card>> CardRepository;

    protected:
        // Declaring this overload hides the base class's other GetCards overloads; the
        // using-declaration above brings them back and makes them callable from tests.
        std::vector<std::shared_ptr<Card>> GetCards() override { return CardRepository; }
    };
} // namespace CardFixtures

template <> constexpr auto Engine::Reflect::Describe<CardFixtures::State>()
{
    using T = CardFixtures::State;
    // The strings are the JSON keys, and their order is the order in the saved text. Tests compare
    // that text exactly, so renaming or reordering a field breaks them and also changes which
    // saved data can be read.
    return Record<T>("State")
        .Field("id", &T::id)
        .Field("count", &T::count)
        .Field("level", &T::level)
        .Field("Favourite", &T::Favourite);
}

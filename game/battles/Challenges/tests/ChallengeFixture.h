/*
 * Shared support for the challenge tests: a unit card service with adjustable cards, a listener
 * that keeps reward messages, and helpers that send an arena result or read back saved progress.
 * Tests act from outside, by publishing on the message channels, and then look at what was
 * recorded or at the JSON text stored in Prefs. The helpers hold no state of their own; what they
 * share is the global message bus and Prefs, so a test needs its persistence context in place
 * before reading a record.
 */
#pragma once

#include "ChallengeTestSettings.h"

#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Settings/GuidExtensions.h"
#include "game/Battle/BattleResult.h"
#include "game/Challenges/Challenge.h"
#include "game/Challenges/ChallengeSettings.h"
#include "game/Challenges/Data/ChallengeSimpleJsonRepository.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/CombatTesting/UnitTemplateStub.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/Utils/VeyraRandom.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ChallengeTesting
{
    // Unit cards of one rarity and level; every card has a level-1 unit.
    class UnitCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(UnitCards, Scripts::Testing::UnitCardServiceStub);

        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t, int32_t, int32_t) override
        {
            return std::make_shared<Scripts::Testing::UnitTemplateStub>();
        }
        // Builds a new card on each call from the current Rarity and Level, so a test can change
        // those fields before publishing an event. Overriding one overload hides the base class's
        // others, which the using-declaration below brings back.
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> GetZelvanCard(int32_t id) override
        {
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            card->SetCardRarity(Rarity);
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->level = Level;
            auto owned = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
            owned->Setup(card, stats, nullptr);
            return owned;
        }
        using UnitCardServiceStub::GetZelvanCard;

        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> Rarity =
            std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        int32_t Level = 1;
    };

    // Records what reached REWARDS_ACQUIRED.
    struct RewardsRecorder
    {
        RewardsRecorder()
        {
            // The subscription is tied to this object's address, so the recorder has to stay where
            // it was built until its destructor unsubscribes with the same pair.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         {this, &RewardsRecorder::On});
        }
        ~RewardsRecorder()
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                           {this, &RewardsRecorder::On});
        }
        // Copies the arguments, because the pointer belongs to the publisher and may be gone after
        // the message.
        void On(Scripts::Events::RewardsAcquiredArgs* args) { Received.push_back(*args); }
        std::vector<Scripts::Events::RewardsAcquiredArgs> Received;
    };

    inline Scripts::Runtime::Settings::ChallengeSettingId IdOf(const std::string& shortId)
    {
        return Scripts::Runtime::Settings::ChallengeSettingId(
            Korvel::Framework::Settings::GuidExtensions::ToGuidFromShort(shortId));
    }

    inline void PublishArenaBattle(bool won)
    {
        using namespace External_Assets::HexCombat::Scripts::Core;
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<PlayerResult>();
        stats->PlayerOneResult->Win = won;
        BattleResult result(stats);
        // The source is what marks the battle as an arena fight; the same message with a map
        // source earns an arena challenge nothing.
        result.Source = std::make_shared<ArenaSourceData>(1);
        // The result lives on this stack frame, so listeners may use the pointer during the call
        // but must not keep it.
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                                   &result);
    }

    inline nlohmann::json SavedRecord(const std::string& key = "Challenges")
    {
        // An empty text gives a null JSON value, since parsing it would throw. Other text that is
        // not JSON still throws.
        const std::string text = Engine::Storage::Prefs::GetString(key);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
} // namespace ChallengeTesting

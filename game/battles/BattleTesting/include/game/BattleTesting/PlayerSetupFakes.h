#pragma once

#include "engine/core/Event.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/CombatTesting/IdleBrain.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/ProfileTesting/FakeSpellBook.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/SidesTesting/FakePowerCalculator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlayerSetupTests
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;
    namespace CardUnits = Scripts::Runtime::Cards::Units;
    using Scripts::Cards::CardsPlayerHero;

    // The selected hero and the army slots of the best rank.
    using FakeHeroes = Scripts::Testing::PlayerHeroesStub;

    class FakeDetails final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeDetails, Scripts::Testing::PlayerDetailsStub);
        FakeDetails() { Name = "Ilsa"; }
    };

    using Scripts::Testing::FakeSpellBook;

    // An army's score is 100 per creature of the hero's army.
    inline Scripts::Testing::FakePowerCalculator HundredPerCreature()
    {
        Scripts::Testing::FakePowerCalculator power;
        // The stack counts are summed, so stacks of 3 and 5 score 100 * 3 + 100 * 5 = 800. A null
        // player, another kind of hero or a hero without units scores 0, since dynamic_cast gives
        // null for the first two. The stacks themselves must not be null.
        power.ArmyScore = [](HexCore::IPlayerHero* player)
        {
            int64_t score = 0;
            const auto* hero = dynamic_cast<const CardsPlayerHero*>(player);
            if (hero != nullptr && hero->Units != nullptr)
                for (const auto& stack : hero->Units->Army())
                    score += 100 * stack->Count();
            return score;
        };
        return power;
    }

    // Names opponents with Next; holds the board and the league timer a test gives it (none unless set).
    class FakeLeaderBoard final : public Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService
    {
    public:
        ENGINE_DECLARE_BASES(FakeLeaderBoard, Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService);
        std::string Next = "Leaguer";
        int Asked = 0;
        // Held as a plain pointer, so the board must outlive its use through this fake.
        // RegenerateLeaderBoard leaves it as it is.
        Scripts::Runtime::Leaderboard::PlayerLeaderboard* Board = nullptr;
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> Timer;
        std::string GetRandomOpponentName() override
        {
            // Two calls leave Asked at 2 and both return Next, unless the test changes Next in
            // between.
            ++Asked;
            return Next;
        }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> LeaderBoardTimer() const override { return Timer; }
        Scripts::Runtime::Leaderboard::PlayerLeaderboard* LeaderBoard() const override { return Board; }
        void RegenerateLeaderBoard() override {}
    };

    // Hands out the brains it made, in order.
    class CountingBrainSetup final : public Engine::DataAssetOf<CountingBrainSetup, Scripts::AI::Brains::AiBrainSetup>
    {
    public:
        // Must be set before GetAIBrain is called: calling an empty std::function throws
        // std::bad_function_call.
        std::function<std::shared_ptr<HexCore::IPlayerBrain>()> Make;
        std::vector<std::shared_ptr<HexCore::IPlayerBrain>> Made;
        std::shared_ptr<HexCore::IPlayerBrain> GetAIBrain(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override
        {
            // The list and the caller share the same brain, so a test can compare pointers. A null
            // from Make is recorded too.
            Made.push_back(Make());
            return Made.back();
        }
    };

    // The player's current templates by card id.
    using FakeUnitCards = Scripts::Testing::InMemoryUnitCards;

    using NumberedBrain = Scripts::Testing::IdleBrain;
} // namespace PlayerSetupTests

#pragma once

#include "game/BattleTesting/SampleBattle.h"

#include "engine/assets/BakedContent.h"
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "framework/Core/Messages.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Events/ChannelId.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// The sides the sample battles on the combat screen are played by, and where their content is.
namespace SampleBattleSides
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    inline const std::filesystem::path Content = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content";

    // The battle's pictures show the sprites the build baked.
    [[maybe_unused]] inline const bool BakedRootSet = []
    {
        Engine::BakedContent::SetRoot(ZELVAN_BAKED_DIR);
        return true;
    }();

    inline std::shared_ptr<Core::IPlayerBrain> Computer(int32_t side)
    {
        auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(nullptr, side);
        brain->SetPlayer(side);
        return brain;
    }

    // Stands in for the touch brain: offers the player's controls, as its waiting state does,
    // and then waits for a touch that never comes.
    class WaitingBrain final : public Core::IPlayerBrain
    {
    public:
        int Turns = 0;
        void OnUpdate() override {}
        bool CanBeStopped() const override { return true; }
        void SetPlayer(int) override {}
        void InitializeBattle(Core::BattleContext&) override {}
        void DeInitializeBattle(Core::BattleContext&) override {}
        Engine::Task<void> PlayAsync(Core::BattleContext& context, Engine::CancellationToken token) override
        {
            ++Turns;
            const bool cast =
                context.CurrentPlayingPlayer != nullptr && context.CurrentPlayingPlayer->SpellCastThisTurn();
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::ENABLE_INPUT,
                                                       Core::EnableInputArgs{true, !cast});
            while (!token.IsCancellationRequested())
                co_await Engine::MainThread::Yield();
        }
    };

    // Shows the battle and steps it to the waiting side's first turn; empty when it gets there,
    // else why not.
    inline std::string ReachTheWaitingTurn(Scripts::Testing::SampleBattle& battle, const WaitingBrain& waiting)
    {
        battle.Show();
        if (!battle.StepUntilRunning())
            return "the battle did not start: " +
                   (battle.Failures().empty() ? std::string("no failure recorded") : battle.Failures()[0]);
        for (int frame = 0; frame < 3000 && waiting.Turns == 0; ++frame)
            battle.Step();
        return waiting.Turns > 0 ? std::string() : std::string("the waiting side never got a turn");
    }
} // namespace SampleBattleSides

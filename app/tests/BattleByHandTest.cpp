#include "AppTestSupport.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/PlayerInput/CastSpellInputState.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/PlayerInput/WaitingForInputState.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellSlot.h"

using namespace AppTests;

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Core::PlayerInput::PlayerInputStateMachineBrain;
    using Scripts::UI::CombatScreen::CombatScreen;

    // The sample attack spell a new player owns.
    constexpr int32_t MagicArrowCardId = 211;

    // Plays side 0 of the running battle with taps on the screen only, the way a person would:
    // one pass, one spell from the spell book, then attacks where an enemy is in reach and moves
    // toward the nearest enemy otherwise.
    class HandPlayer
    {
    public:
        HandPlayer(Engine::Testing::HeadlessRuntime& runtime, CombatScreen& combat,
                   Engine::Render::RenderPipeline& pipeline)
            : m_Runtime(runtime), m_Combat(combat), m_Pipeline(pipeline)
        {
        }

        int Moves = 0;
        int Attacks = 0;
        int Casts = 0;
        int Passes = 0;
        bool PictureTaken = false;
        bool MarksShown = false;

        // The side's touch brain while it waits for a choice of its playing unit; null otherwise.
        PlayerInputStateMachineBrain* WaitingBrain() const
        {
            Core::BattleContext* context = m_Combat.BattleContext();
            if (context == nullptr || context->CurrentPlayingPlayer == nullptr ||
                context->CurrentPlayingPlayer->PlayerNumber() != 0 || context->CurrentPlayingUnit == nullptr)
                return nullptr;
            auto* brain = dynamic_cast<PlayerInputStateMachineBrain*>(context->CurrentPlayingPlayer->PlayerBrain());
            if (brain == nullptr ||
                dynamic_cast<Core::PlayerInput::WaitingForInputState*>(brain->CurrentState()) == nullptr)
                return nullptr;
            return brain;
        }

        bool IsTouchPlayed() const
        {
            Core::BattleContext* context = m_Combat.BattleContext();
            return context != nullptr && !context->Players.empty() &&
                   dynamic_cast<PlayerInputStateMachineBrain*>(context->Players[0]->PlayerBrain()) != nullptr;
        }

        // One choice for the playing unit, when the brain waits for one.
        void Step()
        {
            PlayerInputStateMachineBrain* brain = WaitingBrain();
            if (brain == nullptr)
                return;
            // A waiting state with nothing to do finishes at once: let it settle first.
            m_Runtime.RunFrames(2);
            if (WaitingBrain() != brain)
                return;
            Core::BattleContext& context = *m_Combat.BattleContext();
            Core::IUnit* unit = context.CurrentPlayingUnit;
            if (Passes == 0 && unit->CanPass() && m_Combat.Pass->IsInteractable())
            {
                Click(m_Runtime, m_Input, m_Combat.Pass->Owner());
                ++Passes;
                return;
            }
            if (Casts == 0 && TryCast(context, *brain))
                return;
            const auto& targets = brain->TurnContext()->PossibleTargets;
            const auto& reachable = brain->TurnContext()->PathsInRange;
            const bool canMove = reachable.has_value() && !reachable->empty();
            // The first unit that can walks first, for the picture of a previewed path.
            if (targets.has_value() && !targets->empty() && (Moves > 0 || !canMove))
            {
                // The first tap selects the enemy, the second attacks it.
                Core::IUnit* target = targets->front();
                TapWorld(PositionOf(target->FrontCell()));
                TapWorld(PositionOf(target->FrontCell()));
                ++Attacks;
                return;
            }
            if (canMove)
            {
                Core::Grid::Cell* goal = TowardTheEnemy(context, *reachable);
                // The first tap previews the path, the second walks it.
                TapWorld(PositionOf(goal));
                if (!PictureTaken)
                    TakePicture(*reachable, goal);
                TapWorld(PositionOf(goal));
                ++Moves;
            }
        }

    private:
        static Engine::Vector3 PositionOf(const Core::Grid::Cell* cell)
        {
            return cell->Owner()->GetTransform()->Position();
        }

        // A tap at the world point, taken to the screen by the camera taps go through.
        void TapWorld(Engine::Vector3 world)
        {
            const Engine::Vector3 screen = Engine::Render::Camera::Main()->WorldToScreenPoint(world);
            m_Input.PressAt({screen.x, screen.y});
            m_Runtime.RunFrames(1);
            m_Input.ReleaseMouse();
            m_Runtime.RunFrames(3);
        }

        // The spell book's magic arrow at the first enemy, when the book offers it.
        bool TryCast(Core::BattleContext& context, PlayerInputStateMachineBrain& brain)
        {
            auto* bookButton = m_Combat.SpellBookButton.Get();
            auto* book = m_Combat.SpellBookBookPanel.Get();
            if (bookButton == nullptr || book == nullptr || !bookButton->Button->IsInteractable())
                return false;
            const auto& spells = context.CurrentPlayingPlayer->PlayerHero()->Spells()->Spells();
            size_t arrow = spells.size();
            for (size_t i = 0; i < spells.size(); ++i)
                if (spells[i]->CardId() == MagicArrowCardId)
                    arrow = i;
            if (arrow >= book->m_SpellSlots.size())
                return false;
            Click(m_Runtime, m_Input, bookButton->Owner());
            m_Runtime.RunFrames(5);
            EXPECT_TRUE(book->Owner()->ActiveInHierarchy()) << "the book opens";
            Scripts::UI::CombatScreen::SpellSlot* slot = book->m_SpellSlots[arrow].Get();
            EXPECT_TRUE(slot->m_SpellGraphics->ActiveInHierarchy()) << "the book lists the hero's spells";
            Click(m_Runtime, m_Input, slot->Owner());
            m_Runtime.RunFrames(3);
            const bool aiming = dynamic_cast<Core::PlayerInput::CastSpellInputState*>(brain.CurrentState()) != nullptr;
            EXPECT_TRUE(aiming) << "the picked spell is being aimed";
            if (aiming)
                for (Core::IUnit* enemy : *context.Units)
                    if (enemy->PlayerNumber() != 0 && enemy->Alive())
                    {
                        TapWorld(PositionOf(enemy->FrontCell()));
                        break;
                    }
            m_Runtime.RunUntil([&] { return WaitingBrain() == &brain; }, std::chrono::seconds(5));
            EXPECT_TRUE(context.CurrentPlayingPlayer->SpellCastThisTurn()) << "the spell was cast";
            ++Casts;
            return true;
        }

        // The reachable cell nearest to an enemy.
        static Core::Grid::Cell* TowardTheEnemy(Core::BattleContext& context,
                                                const std::vector<Core::Grid::Cell*>& cells)
        {
            Core::Grid::Cell* best = cells.front();
            int bestDistance = std::numeric_limits<int>::max();
            for (Core::Grid::Cell* cell : cells)
                for (Core::IUnit* enemy : *context.Units)
                    if (enemy->PlayerNumber() != 0 && enemy->Alive() &&
                        cell->GetDistance(enemy->FrontCell()) < bestDistance)
                    {
                        bestDistance = cell->GetDistance(enemy->FrontCell());
                        best = cell;
                    }
            return best;
        }

        // The previewed move: the reachable cells and the path to the destination are marked.
        void TakePicture(const std::vector<Core::Grid::Cell*>& reachable, Core::Grid::Cell* goal)
        {
            using Core::Grid::PlaceholderHexagon;
            int marked = 0;
            int path = 0;
            for (Core::Grid::Cell* cell : reachable)
            {
                const Engine::Color fill = cell->Owner()->GetComponent<Engine::Render::SpriteRenderer>()->GetColor();
                marked += fill == PlaceholderHexagon::Reachable ? 1 : 0;
                path += fill == PlaceholderHexagon::Path || fill == PlaceholderHexagon::Destination ? 1 : 0;
            }
            MarksShown = marked > 0 && path > 0 &&
                         goal->Owner()->GetComponent<Engine::Render::SpriteRenderer>()->GetColor() ==
                             PlaceholderHexagon::Destination;
            m_Pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("battle-by-hand.png"));
            m_Runtime.RunFrames(1);
            EXPECT_TRUE(m_Pipeline.WriteScreenshot());
            m_Pipeline.SetScreenshotPath("");
            PictureTaken = true;
        }

        Engine::Testing::HeadlessRuntime& m_Runtime;
        CombatScreen& m_Combat;
        Engine::Render::RenderPipeline& m_Pipeline;
        Engine::Input::InputInjector m_Input;
    };
} // namespace

// A new player leaves the tutorial map for the hub and fights the arena battle by hand: taps on
// the battlefield move his units along the marked paths and attack the enemies, one pass, and one
// spell picked in the spell book and aimed at an enemy, until the result popup shows; the cast
// counts in his lifetime statistics. The picture of a previewed move is battle-by-hand.png.
TEST(Game, OnAFreshProfileTheArenaBattleIsPlayedByHandToItsResult)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    auto& runtime = game.runtime;
    Engine::Random::InitState(20261229);
    runtime->Scenes().LoadNow("scenes/Boot");
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(60)), nullptr);
    runtime.RunFrames(10);
    Engine::Input::InputInjector input;
    FinishTheEntryTutorial(*holder);
    PressBack(runtime, input);
    auto* hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(game.SettleOffers(*holder));
    ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
    runtime.RunFrames(10);

    // The castle's tutorial is what opens the pass and skip buttons; its steps are not played
    // yet, so the profile has it done.
    auto* tutorials = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                          ->ServiceLocator()
                          .Get<Scripts::Runtime::Tutorials::ITutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    tutorials->CompleteTutorial(Scripts::Runtime::Tutorials::RepairCastle);

    CombatScreen* combat = FightFromTheHub(runtime, input, holder, *hub);
    ASSERT_NE(combat, nullptr);
    HandPlayer player(runtime, *combat, *game.pipeline);
    ASSERT_TRUE(player.IsTouchPlayed()) << "the player's side is played by hand";
    EXPECT_FALSE(combat->GameSettings->AutoFightTogle->IsOn());

    CombatFinishedPopup* result = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            player.Step();
            result = SettledTop<CombatFinishedPopup>(holder);
            return result != nullptr;
        },
        std::chrono::minutes(10)))
        << "the battle is played to its end";
    runtime.RunFrames(30);
    EXPECT_TRUE(player.IsTouchPlayed()) << "no brain took the side over";
    EXPECT_GT(player.Moves, 0);
    EXPECT_GT(player.Attacks, 0);
    EXPECT_EQ(player.Casts, 1);
    EXPECT_EQ(player.Passes, 1);
    EXPECT_TRUE(player.PictureTaken);
    EXPECT_TRUE(player.MarksShown) << "the previewed move showed the reachable cells and the path";
    EXPECT_EQ(result->ResultText->GetText(), CombatFinishedPopup::ResultOf(result->Statistics()));
    // The cast counts in the player's lifetime statistics.
    auto* stats = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                      ->ServiceLocator()
                      .Get<Scripts::Runtime::Analytics::IGameStatsTrackingService>();
    ASSERT_NE(stats, nullptr);
    const auto& spellsUsed = stats->GameStats().SpellsUsed;
    const auto arrowUsed = std::find_if(spellsUsed.begin(), spellsUsed.end(),
                                        [](const auto& used) { return used.Id == MagicArrowCardId; });
    ASSERT_NE(arrowUsed, spellsUsed.end()) << "the player's cast is counted";
    EXPECT_EQ(arrowUsed->Count, 1);
    std::cerr << "Battle by hand: " << CombatFinishedPopup::ResultOf(result->Statistics()) << " after "
              << result->Statistics().Turns << " turns, " << player.Moves << " moves, " << player.Attacks
              << " attacks\n";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

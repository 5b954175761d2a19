/*
 * Wires a whole battle together and drives it frame by frame. CatalogueBattleContent answers
 * lookups by card id from assets it indexes when constructed; SampleBattle builds the camera,
 * grid, controller and screen holder, then uses that content to turn the parsed description into
 * Setup. A caller constructs SampleBattle, calls Show, then steps it with StepUntilRunning or
 * Step, and reads Failures for exceptions the screens raised. The catalogue, random state,
 * messages, templates and screen statics are shared, and both the constructor and the destructor
 * reset some of them, so two battles must not be alive at once.
 */
#pragma once

// Test and benchmark support, not used by the game itself: the shipped sample battle
// (content/battles/sample.json) built from the content's own cards, heroes and spells, shown on
// the game's combat screen template over the real combat core, on a grid of the game's
// placeholder hexagons.
#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/DescribeException.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AbilityDefinitions/AbilityDefinitionTypes.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/FoundationTesting/NoInputBlocker.h"
#include "game/FoundationTesting/TestScreenHolder.h"
#include "game/FoundationTesting/TestScreenTemplates.h"
#include "game/HeroAbilities/HeroAbilityTypes.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/HeroCards/HeroCardTypes.h"
#include "game/HeroEffects/HeroEffectTypes.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/PlayerSetup/IBattleContent.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/UnitGenerator.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/SpellKinds/SpellKindTypes.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellCard.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/CombatScreen/CombatScreenContent.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitBattleTypes.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/UnitCards/ZelvanCardUnitService.h"
#include "game/Units/UnitPools.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    inline std::string ReadText(const std::filesystem::path& path)
    {
        // Only a file that cannot be opened is reported. An empty file gives an empty string:
        // inserting an empty buffer merely sets the fail bit of text, which is not looked at.
        std::ifstream in(path);
        if (!in)
            throw std::runtime_error("Cannot read " + path.string());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The asset addresses under content/<folder> whose file names that $type, by the m_Id or
    // card reference they carry.
    inline std::map<int32_t, std::string> AddressesOf(const std::filesystem::path& content, const std::string& folder,
                                                      const std::string& type)
    {
        std::map<int32_t, std::string> found;
        // The dollar sign is escaped because a bare one would be an end anchor. The type goes in
        // unescaped, so it is read as part of the expression; a plain word is expected. The
        // closing quote makes the match exact: "Hero" does not find a file whose type is
        // "HeroAbility".
        const std::regex typed("\"\\$type\":\\s*\"" + type + "\"");
        const std::regex id("\"m_Id\":\\s*([0-9]+)");
        for (const auto& entry : std::filesystem::directory_iterator(content / folder))
        {
            const std::string name = entry.path().filename().string();
            const std::string suffix = ".asset.json";
            // The size test has to come first: for a shorter name the subtraction would wrap round
            // and substr would throw std::out_of_range. A name that is nothing but the suffix is
            // skipped as well, since it would leave an empty asset name.
            if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
                continue;
            const std::string text = ReadText(entry.path());
            std::smatch match;
            // Both patterns search the whole text rather than one object in it, so the type may
            // stand anywhere and the id taken is the first m_Id followed by digits.
            if (!std::regex_search(text, typed) || !std::regex_search(text, match, id))
                continue;
            // In folder "assets/cards", a file Knight.asset.json with m_Id 12 becomes 12 ->
            // "assets/cards/Knight". When two files carry the same id the one visited later wins,
            // and directory_iterator promises no order. An id too large for int makes std::stoi
            // throw, which ends the whole scan.
            found[std::stoi(match[1])] = folder + "/" + name.substr(0, name.size() - suffix.size());
        }
        return found;
    }

    // The content's cards through the game's own unit card service and card assets; brains
    // from the functions given.
    class CatalogueBattleContent final : public Scripts::Runtime::PlayerSetup::IBattleContent
    {
    public:
        using BrainMaker = std::function<std::shared_ptr<HexCore::IPlayerBrain>(int32_t)>;

        // The content types must be registered and the catalogue's content root set before this
        // runs, as SampleBattle does. The path is used here only to list folders; the assets
        // themselves load through the current catalogue, so both must refer to the same content.
        CatalogueBattleContent(const std::filesystem::path& content, BrainMaker human, BrainMaker computer)
            : m_Human(std::move(human)), m_Computer(std::move(computer))
        {
            auto& catalog = Engine::Catalog::Current();
            m_Units = catalog
                          .LoadAsync<Scripts::Runtime::Cards::Units::ZelvanCardUnitService>(
                              "assets/services/ZelvanCardUnitService")
                          .WaitForCompletion();
            auto repository = catalog
                                  .LoadAsync<Scripts::Runtime::Cards::Units::UnitCardsRepositoryService>(
                                      "assets/repositories/UnitCards")
                                  .WaitForCompletion();
            if (m_Units == nullptr || repository == nullptr)
                throw std::runtime_error("The unit card service or repository did not load");
            // Connects the service to its cards before the first UnitTemplate call can reach it.
            m_Units->Initialize(repository);
            // Heroes are only indexed here and load when Hero asks for them, whereas the spells
            // below are loaded at once because their ids are read from the loaded objects.
            m_Heroes = AddressesOf(content, "assets/cards", "Hero");
            for (const auto& entry : std::filesystem::directory_iterator(content / "assets/spells"))
            {
                if (!entry.is_regular_file())
                    continue;
                std::string name = entry.path().filename().string();
                // Cuts at the first dot, so Spark.asset.json becomes "Spark". A name without a dot
                // stays whole, since find then returns npos.
                name = name.substr(0, name.find('.'));
                auto spell =
                    catalog.LoadAsync<Scripts::Runtime::Spells::HeroSpell>("assets/spells/" + name).WaitForCompletion();
                // What does not load as a spell is left out. The key is the spell's own id, not
                // its file name, and a repeated id replaces the earlier spell.
                if (spell != nullptr)
                    m_Spells[spell->Id()] = spell;
            }
        }

        std::shared_ptr<HexCore::IUnitTemplate> UnitTemplate(int32_t card, int32_t level) override
        {
            try
            {
                // A card or level the service rejects with a std::exception becomes null, the same
                // answer Hero gives for what it cannot build. Anything else thrown passes through
                // to the caller.
                return m_Units->CreateUnitTemplate(card, level, 0);
            }
            catch (const std::exception&)
            {
                return nullptr;
            }
        }

        std::shared_ptr<HexCore::IGamePlayHero> Hero(int32_t card, int32_t level,
                                                     const std::vector<int32_t>& spells) override
        {
            const auto address = m_Heroes.find(card);
            if (address == m_Heroes.end())
                return nullptr;
            auto definition =
                Engine::Catalog::Current().LoadAsync<HexCore::Players::Hero>(address->second).WaitForCompletion();
            if (definition == nullptr)
                return nullptr;
            std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>> book;
            // One unknown spell, or one whose card is not available, gives up the whole hero
            // instead of building a shorter book. An empty list is fine and gives an empty book.
            for (int32_t id : spells)
            {
                const auto spell = m_Spells.find(id);
                if (spell == m_Spells.end() || spell->second->CardReference.Asset() == nullptr)
                    return nullptr;
                // The hero's level plays no part here: each spell is made with 1, and its mana
                // cost is read from the card's attributes for 1 as well. The two numbers have to
                // change together, or the cost would belong to another level.
                auto dynamic = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
                dynamic->Spell = spell->second;
                dynamic->Card = spell->second->CardReference.Asset();
                dynamic->SetManaCost(dynamic->Card->GetLevelAttributes(1).ManaCost);
                book.push_back(std::move(dynamic));
            }
            // The rank comes from the hero's definition; only the level is the caller's choice.
            // The battle hero is made from this owned hero first and receives its spell book
            // afterwards.
            auto owned = Scripts::Cards::CardsPlayerHero::Create(definition, definition->StartingRank, level);
            auto hero = Scripts::Cards::GamePlayHero::Create(*owned);
            hero->Spells()->Setup(book);
            return hero;
        }

        // The maker runs on each request and nothing is cached, so whether two requests share a
        // brain is up to the function given. An empty function would throw std::bad_function_call.
        std::shared_ptr<HexCore::IPlayerBrain> HumanBrain(int32_t number) override { return m_Human(number); }
        std::shared_ptr<HexCore::IPlayerBrain> ComputerBrain(int32_t number) override { return m_Computer(number); }
        // Null whatever name is asked for; the battle is laid out on the grid that SampleBattle
        // builds.
        std::shared_ptr<HexCore::BattleEnvironmentSetup> Arena(const std::string&) override { return nullptr; }

    private:
        BrainMaker m_Human;
        BrainMaker m_Computer;
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanCardUnitService> m_Units;
        std::map<int32_t, std::string> m_Heroes;
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Spells::HeroSpell>> m_Spells;
    };

    // The sample battle on screen. Side 0 stands on the two left columns, side 1 on the two
    // right ones, a stack in the second and the fifth row each.
    class SampleBattle
    {
    public:
        static constexpr int GridWidth = 8;
        static constexpr int GridHeight = 6;
        using BrainMaker = CatalogueBattleContent::BrainMaker;

        // Brains for the sides the description plays by touch and by computer. With
        // computerOnly every side is played by the computer.
        SampleBattle(Engine::Testing::HeadlessRuntime& runtime, const std::filesystem::path& content, BrainMaker human,
                     BrainMaker computer, bool computerOnly, int32_t seed)
            : m_Runtime(&runtime)
        {
            // Clears what an earlier battle in the same process may have left, before anything
            // below subscribes or loads.
            Korvel::Framework::Core::Messages::Reset();
            Scripts::UI::CombatScreen::CombatScreen::ResetStatics();
            // The same seed starts Engine::Random from the same state, so its draws repeat as long
            // as they are made in the same order.
            Engine::Random::InitState(seed);
            // Types are registered and the content root is set before the first load below,
            // because loading has to find both the file and the type it names.
            RegisterContentTypes();
            Engine::Catalog::Current().SetContentRoot(content);
            // Card references find their cards' payloads through it, as from the first scene on.
            m_CardCatalogue = Engine::Catalog::Current()
                                  .LoadAsync<Scripts::Cards::GameCardCatalogue>("assets/GameCardCatalogue")
                                  .WaitForCompletion();
            Scripts::UI::CombatScreen::RegisterCombatScreenContent();
            // Maps the screen's type to its template address. The loader made further down is
            // given this provider, so the entry is in place before Show asks for the screen.
            m_Provider.References[&Engine::TypeInfo::Of<Scripts::UI::CombatScreen::CombatScreen>()] =
                Engine::AssetRef(Scripts::UI::CombatScreen::CombatScreen::TemplateAddress);

            auto* cameraObject = Engine::SceneObject::Create("Camera");
            Camera = cameraObject->AddComponent<Engine::Render::Camera>();
            Camera->SetOrthographicSize(8);
            Camera->SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.12f, 1));
            Camera->SetIsMain(true);
            cameraObject->GetTransform()->SetPosition({3.25f, 1.9f, -10.0f});

            Grid = BuildGrid();
            Generator = BuildGenerator();
            m_Runtime->RunFrames(1);

            // The same generator is passed for two of the controller's parameters, so it has to
            // exist first, as does the grid.
            m_Controller = std::make_unique<HexCore::CombatStateMachine>(
                Grid, Generator, Generator, HexCore::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            m_Controller->Initialize(m_Context);
            // Makes the controller available as a service through the context. This comes before
            // the generator and the holder are given that context. The descriptor receives a plain
            // pointer; m_Controller stays the owner.
            m_Context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {m_Controller.get()}});
            Generator->Initialize(m_Context);

            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* screens = Engine::SceneObject::Create("Screens", canvas);
            auto* screensRect = screens->AddComponent<Engine::UI::LayoutRect>();
            screensRect->SetAnchorMin({0, 0});
            screensRect->SetAnchorMax({1, 1});
            screensRect->SetSizeDelta({0, 0});
            Holder = Engine::SceneObject::Create("Holder")->AddComponent<TestScreenHolder>();
            // Both root transforms are set before Start, which also needs the loader, so the
            // holder is complete when it starts.
            Holder->m_ScreenRootTransform = screensRect;
            Holder->m_InputBlockerRootTransform = canvasRect;
            m_Loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(m_Provider);
            Holder->Start(m_Context, *m_Loader, m_Blocker, m_Handler);

            m_Content = std::make_unique<CatalogueBattleContent>(content, std::move(human), std::move(computer));
            Description =
                Scripts::Runtime::PlayerSetup::BattleSetupBuilder::Parse(ReadText(content / "battles" / "sample.json"));
            // The brain names are overwritten in the description before Build reads it, and the
            // rest of the shipped battle stays as it was.
            if (computerOnly)
                for (auto& side : Description.Sides)
                    side.Brain = "Computer";
            // The builder is a temporary, but the content it works on is a member and lives as
            // long as the battle.
            Setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(*m_Content).Build(Description);
        }

        ~SampleBattle()
        {
            // A battle left while it runs is cancelled and stepped to its end first: a move or a
            // brain still waiting on a frame would otherwise be woken by the runtime's end, after
            // the units and the controller it holds are gone.
            if (Screen() != nullptr && Screen()->CombatRunning())
            {
                // Cancelling does not finish the battle by itself; the steps below let waiting
                // work run out. The limit of 600 frames keeps teardown from hanging on a battle
                // that does not end, and Screen() is asked again on each pass because the screen
                // may leave the stack during a step.
                m_Controller->CancelCombat();
                for (int frame = 0; frame < 600 && Screen() != nullptr && Screen()->CombatRunning(); ++frame)
                    Step();
            }
            // The screens go first, while the controller they can reach through the context is
            // still initialised. The shared templates, messages and statics are reset last, once
            // nothing here is being torn down any more.
            Holder->TearDown();
            m_Controller->DeInitialize();
            Engine::TemplateRegistry::Reset();
            Korvel::Framework::Core::Messages::Reset();
            Scripts::UI::CombatScreen::CombatScreen::ResetStatics();
        }

        // The destructor tears down the one holder and resets shared state, which must happen once
        // per battle.
        SampleBattle(const SampleBattle&) = delete;
        SampleBattle& operator=(const SampleBattle&) = delete;

        // Setup must not be null, as it is dereferenced here. The battle need not be running when
        // this returns; StepUntilRunning carries it there.
        void Show() { Holder->Show(Scripts::UI::CombatScreen::CombatScreen::ID, *Setup); }

        // One frame of the core and of the runtime.
        void Step()
        {
            // The controller gets its update by hand, ahead of the runtime's frame. Callers should
            // advance the battle through Step, because running frames on the runtime alone skips
            // this call.
            m_Controller->OnUpdate();
            m_Runtime->RunFrames(1);
        }

        Scripts::UI::CombatScreen::CombatScreen* Screen() const
        {
            // Null while the combat screen is not on the holder's stack, for instance before Show,
            // so callers test the result before using it.
            return Holder->GetOnStack<Scripts::UI::CombatScreen::CombatScreen>(true);
        }

        // Steps until the battle runs on screen; false when it did not start within the frames.
        bool StepUntilRunning(int frames = 600)
        {
            // Tests before stepping, so a battle that already runs costs no frame, and 0 frames
            // only asks for the current state.
            for (int frame = 0; frame < frames; ++frame)
            {
                if (Screen() != nullptr && Screen()->CombatRunning())
                    return true;
                Step();
            }
            // The loop's last step has not been tested yet; without this check a battle that
            // starts on exactly the last allowed frame would be reported as not started.
            return Screen() != nullptr && Screen()->CombatRunning();
        }

        HexCore::CombatStateMachine& Controller() { return *m_Controller; }
        // Exceptions handled on behalf of screens end up here instead of reaching the test, so a
        // test has to look at this list to notice them.
        const std::vector<std::string>& Failures() const { return m_Handler.Failures; }

        // These four point to components on scene objects. The battle does not delete them, so
        // they are valid only as long as their scene objects are.
        Engine::Render::Camera* Camera = nullptr;
        HexCore::Grid::CellGrid* Grid = nullptr;
        HexCore::UnitGenerator* Generator = nullptr;
        TestScreenHolder* Holder = nullptr;
        Scripts::Runtime::PlayerSetup::BattleDescription Description;
        std::shared_ptr<HexCore::CombatSetup> Setup;

    private:
        class RecordingHandler final : public Korvel::Framework::Screens::Core::IScreenExceptionsHandler
        {
        public:
            std::vector<std::string> Failures;
            // Keeps each failure as "source: description", passes the exception on to the screen
            // item and clears rethrow, so that the failure is reported without being thrown again.
            void HandleException(Korvel::Framework::Screens::Core::IScreenItem& screenItem,
                                 std::exception_ptr exception, const std::string& source, bool& rethrow) override
            {
                Failures.push_back(source + ": " + Engine::DescribeException(exception));
                screenItem.ReportException(exception);
                rethrow = false;
            }
        };

        static void RegisterContentTypes()
        {
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Scripts::Cards::RegisterHeroCardTypes();
            Scripts::Runtime::Effects::RegisterEffectTypes();
            Scripts::Runtime::Units::RegisterUnitBattleTypes();
            Scripts::Runtime::Spells::RegisterSpellKindTypes();
            Scripts::Runtime::Heroes::RegisterHeroEffectTypes();
            Scripts::Runtime::Units::RegisterAbilityDefinitionTypes();
            Scripts::Runtime::Heroes::RegisterHeroAbilityTypes();
        }

        static HexCore::Grid::CellGrid* BuildGrid()
        {
            auto* gridObject = Engine::SceneObject::Create("Grid");
            auto* builder =
                Engine::SceneObject::Create("GridBuilder")->AddComponent<HexCore::Grid::RectangularHexGridGenerator>();
            // The cells are generated under the Grid object, and only then is CellGrid added and
            // set up, so SetupCells runs when the cells are already there.
            builder->CellsParent = gridObject->GetTransform();
            builder->HexagonPrefab = HexCore::Grid::PlaceholderHexagon::CreateTemplate();
            // Height comes first: {6, 8} stands for 6 rows of 8 columns. Swapping them would no
            // longer fit the column ranges in BuildGenerator.
            builder->Settings = {GridHeight, GridWidth};
            builder->GenerateGrid();
            auto* grid = gridObject->AddComponent<HexCore::Grid::CellGrid>();
            grid->SetupCells();
            return grid;
        }

        static HexCore::UnitGenerator* BuildGenerator()
        {
            auto& catalog = Engine::Catalog::Current();
            auto* units = Engine::SceneObject::Create("Units");
            auto* generator = Engine::SceneObject::Create("UnitGenerator")->AddComponent<HexCore::UnitGenerator>();
            generator->CanvasParent = units->GetTransform();
            generator->CarUnitPrefabPool =
                Engine::SceneObject::Create("UnitPool")->AddComponent<Scripts::Runtime::Units::CardUnitPrefabPool>();
            auto layouts = std::make_shared<HexCore::UnitGeneratorSettings>();
            // One flag per grid row, counted from 0: of the 6 flags, 1 and 4 are set, which are
            // the second and the fifth row. The vector's length follows GridHeight, but these two
            // indices are fixed and need at least 5 rows.
            std::vector<bool> rows(GridHeight, false);
            rows[1] = rows[4] = true;
            layouts->UnitPositionSettings.push_back({2, rows});
            generator->UnitGenerationSettings = layouts;
            auto ranges = std::make_shared<HexCore::Grid::PlayerRanges>();
            // Ranges are pairs of corners in cell coordinates, with both corners included. With a
            // grid of 8 by 6 the last row is 5, side 0 gets columns 0 to 1 and side 1 gets 8 - 2 =
            // 6 to 8 - 1 = 7.
            const float lastRow = static_cast<float>(GridHeight - 1);
            ranges->Ranges.push_back({0, {{0.0f, 0.0f}, {1.0f, lastRow}}});
            ranges->Ranges.push_back(
                {1, {{static_cast<float>(GridWidth - 2), 0.0f}, {static_cast<float>(GridWidth - 1), lastRow}}});
            generator->PlayerRanges = ranges;
            // The two factories come from the content through the catalogue, so this method can
            // run only after the content root and types are set up.
            generator->AttackFactory =
                catalog.LoadAsync<Scripts::Runtime::Units::UnitAttackTypeFactory>("assets/units/UnitAttackTypeFactory")
                    .WaitForCompletion();
            generator->DefenseTypeFactory =
                catalog
                    .LoadAsync<Scripts::Runtime::Units::UnitDefenseTypeFactory>("assets/units/UnitDefenseTypeFactory")
                    .WaitForCompletion();
            return generator;
        }

        // Not owned: the runtime must outlive the battle, whose destructor may still step frames
        // on it.
        Engine::Testing::HeadlessRuntime* m_Runtime;
        // Holding the pointer keeps the loaded catalogue alive for as long as the battle.
        std::shared_ptr<Scripts::Cards::GameCardCatalogue> m_CardCatalogue;
        // Members are destroyed in reverse order, so the context, declared before the controller,
        // the loader and the content, outlives all three.
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext m_Context;
        std::unique_ptr<HexCore::CombatStateMachine> m_Controller;
        TestScreenTemplates m_Provider;
        NoInputBlocker m_Blocker;
        RecordingHandler m_Handler;
        // Declared after the provider it was built with, and therefore destroyed before it.
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> m_Loader;
        std::unique_ptr<CatalogueBattleContent> m_Content;
    };
} // namespace Scripts::Testing

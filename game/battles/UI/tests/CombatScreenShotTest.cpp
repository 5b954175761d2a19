/*
 * Draws a battle off-screen over the combat state machine, with placeholder looks for cells and
 * units, and checks the picture pixel by pixel as well as the interface tree. DrawnCombatTemplate
 * extends the fixture's plain screen with a coloured book button and a full turn strip, placed
 * with Stretch and Place. The test shows that screen, steps frames until the battle runs, gives
 * the units their looks, saves one frame and reads it back. World positions go through the camera
 * to find the pixels, so grid, camera and picture size have to fit together.
 */
#include "OnScreenBattle.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"
#include "game/Units/UnitType.h"

#include <cstdlib>
#include <filesystem>

// The combat screen over the real core, drawn off-screen with the game's placeholder looks:
// hexagon cells and labelled unit sprites.
namespace CombatScreenShotTesting
{
    using namespace CombatScreenTesting;
    namespace Units = Scripts::Runtime::Units;
    namespace Render = Engine::Render;
    using Scripts::UI::CombatScreen::UnitTurnOrderPanel;
    using Scripts::UI::CombatScreen::UnitTurnOrderSlot;

    constexpr int GridWidth = 8;
    constexpr int GridHeight = 6;
    constexpr Render::Rgba32 CellFill = {76, 138, 63, 255};
    // Points at the looks' own table rather than copying it, so a change of the side colours there
    // does not break the comparison. It is indexed by side, 0 or 1.
    constexpr const Render::Rgba32* SideFill = Core::PlaceholderUnitLook::SideFills;
    // Used twice: DrawnCombatTemplate paints the button with it, and the hue check at the end of
    // the test rests on its red being far stronger than its blue.
    constexpr Render::Rgba32 BookFill = {230, 190, 40, 255};

    // Makes the object fill its parent. With the anchors on opposite corners, the size delta is
    // added to the parent's size, so zero means the same size. An existing LayoutRect is reused,
    // because the template's root may already have one.
    Engine::UI::LayoutRect* Stretch(Engine::SceneObject* object)
    {
        auto* rect = object->GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    }

    // Pins the object to one point of its parent and uses that same point as its pivot, so size is
    // absolute and position is the offset between the two. Anchor {1, 0} with size 120 by 120 and
    // position {-20, 20} leaves a gap of 20 to the right and bottom edges and puts the centre 80
    // from both.
    Engine::UI::LayoutRect* Place(Engine::SceneObject* object, Engine::Vector2 anchor, Engine::Vector2 size,
                                  Engine::Vector2 position)
    {
        auto* rect = object->GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // The test screen with a drawn spell book button in the bottom-right corner and a turn
    // strip along the top.
    Engine::SceneObject* DrawnCombatTemplate()
    {
        // Starts from the fixture's template, which has to supply the CombatScreen and its
        // SpellBookButton, since both are used here without a check.
        Engine::SceneObject* root = CombatTemplate();
        Stretch(root);
        auto* screen = root->GetComponent<CombatScreen>();
        Engine::SceneObject* book = screen->SpellBookButton->Owner();
        Place(book, {1, 0}, {120, 120}, {-20, 20});
        auto* bookImage = book->AddComponent<Engine::UI::Image>();
        // The fill is kept in bytes and the interface takes fractions, hence the division by 255.
        bookImage->SetColor(Engine::Color(BookFill.r / 255.0f, BookFill.g / 255.0f, BookFill.b / 255.0f, 1));

        // The strip is as wide as the 540-pixel picture and hangs from the top left corner.
        Engine::SceneObject* stripObject = Engine::SceneObject::Create("TurnOrder", root);
        Place(stripObject, {0, 1}, {540, 120}, {0, 0});
        auto* strip = stripObject->AddComponent<UnitTurnOrderPanel>();
        // Portrait, row and end marker are made as templates rather than as children of the strip,
        // which receives them through its prefab fields.
        auto* slotTemplate = Engine::SceneObject::CreateTemplate("Portrait");
        Place(slotTemplate, {0, 0.5f}, {60, 80}, {0, 0});
        auto* slot = slotTemplate->AddComponent<UnitTurnOrderSlot>();
        slot->Label = Engine::SceneObject::Create("Count", slotTemplate)->AddComponent<Engine::UI::Text>();
        slot->Hilight = Engine::SceneObject::Create("Hilight", slotTemplate);
        strip->SlotPrefab = slot;
        auto* rowTemplate = Engine::SceneObject::CreateTemplate("Row");
        Place(rowTemplate, {0, 0.5f}, {0, 0}, {0, 0});
        strip->TurnOrderPrefab = UiTests::PlainRow(rowTemplate, 4);
        auto* marker = Engine::SceneObject::CreateTemplate("EndTurn");
        Place(marker, {0, 0.5f}, {10, 80}, {0, 0});
        strip->EndTurnPrefab = marker;
        auto* scrollObject = Engine::SceneObject::Create("Scroll", stripObject);
        Place(scrollObject, {0, 0.5f}, {540, 80}, {0, 0});
        auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollView>();
        scroll->SetMovementType(Engine::UI::ScrollView::MovementType::Unrestricted);
        auto* viewport = Engine::SceneObject::Create("Viewport", scrollObject);
        Place(viewport, {0, 0.5f}, {540, 80}, {0, 0});
        auto* content = Engine::SceneObject::Create("Content", viewport);
        // The content is wider than its viewport, 1000 against 540, so the row can run past the
        // visible part and be scrolled.
        Place(content, {0, 0.5f}, {1000, 80}, {0, 0});
        UiTests::PlainRow(content);
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        strip->UnitsScroller = scroll;
        strip->LayoutParent = content;
        strip->GraphicsParent = Engine::SceneObject::Create("Graphics", stripObject)->GetTransform();
        strip->ActiveUnit = Engine::SceneObject::Create("Active", stripObject)->GetTransform();
        // Assigned last, when the fields of the strip have been filled in, so the screen is handed
        // a complete panel.
        screen->UnitOrderPanel = strip;
        return root;
    }

    // Compares the three colour channels with an inclusive limit and leaves alpha out. A red of 76
    // matches 70 to 82 at the default tolerance.
    bool Near(Render::Rgba32 a, Render::Rgba32 b, int tolerance = 6)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
} // namespace CombatScreenShotTesting

TEST(CombatScreenShotTest, TheBattleIsDrawnWithPlaceholderCellsAndLabelledUnits)
{
    using namespace CombatScreenShotTesting;
    // Clears messages and screen statics that an earlier test may have left; the same pair runs
    // again at the end, after the block has destroyed its locals.
    Messages::Reset();
    CombatScreen::ResetStatics();
    {
        Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
        // The picture is 540 by 960, and the fixed pixel positions used further down count on that
        // size.
        auto pipeline =
            std::make_unique<Render::RenderPipeline>(runtime.Get(), Render::SdlRenderer::CreateHeadless({540, 960}));
        pipeline->SetKeepLastFrame(true);
        Engine::Log::ScopedCapture quiet;
        Engine::Random::InitState(5);
        Engine::TemplateRegistry::Register("test/CombatScreen", DrawnCombatTemplate, true);
        Engine::TemplateRegistry::Register("test/Hub", HubTemplate, true);
        Provider provider;
        provider.References[&Engine::TypeInfo::Of<CombatScreen>()] = Engine::AssetRef("test/CombatScreen");
        provider.References[&Engine::TypeInfo::Of<Hub>()] = Engine::AssetRef("test/Hub");

        // The cell and unit checks look up pixels through this camera, so its size and position
        // have to keep the whole 8 by 6 grid in the picture.
        auto* cameraObject = Engine::SceneObject::Create("camera");
        auto* camera = cameraObject->AddComponent<Render::Camera>();
        camera->SetOrthographicSize(8);
        camera->SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.12f, 1));
        camera->SetIsMain(true);
        cameraObject->GetTransform()->SetPosition({3.25f, 1.9f, -10.0f});

        auto* grid = BuildGrid(GridWidth, GridHeight, Core::Grid::PlaceholderHexagon::CreateTemplate());
        auto layouts = std::make_shared<Core::UnitGeneratorSettings>();
        std::vector<bool> rows(GridHeight, false);
        // Two rows are on, the same number as passed beside them and as the stacks each side gets
        // below.
        rows[1] = rows[4] = true;
        layouts->UnitPositionSettings.push_back({2, rows});
        auto* generator = EdgeGenerator(GridWidth, GridHeight, layouts);
        // One frame passes for the new grid and camera before the state machine is built on the
        // grid.
        runtime.RunFrames(1);

        FakeState state = OpenCombatGates();
        TestContext context;
        context.State = &state;
        Core::CombatStateMachine controller(grid, generator, generator, Core::CombatTimingSettings{0, 0, 0, 0, 0, 0});
        controller.Initialize(context);
        FakeSettings settings;
        FakeProgress progress;
        FakeCamera shakes;
        ManualClock clock = BattleDayClock();
        FakeTooltips tooltips;
        // Registers addresses of locals, so these objects must stay alive until the teardown at
        // the end of the block.
        context.DependencyManager().Register(std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{
            {&controller}, {&settings}, {&progress}, {&shakes}, {&clock}, {&tooltips}});

        Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
        auto* rootRect = root->AddComponent<Engine::UI::LayoutRect>();
        // The root carries a Canvas because the interface has to appear in the picture here, not
        // just exist as a tree.
        root->AddComponent<Engine::UI::Canvas>();
        // The screens' parent is stretched over the root, because the shown screen is stretched in
        // turn and takes its size from it.
        auto* screens = Stretch(Engine::SceneObject::Create("Screens", root));
        auto* holder = Engine::SceneObject::Create("Holder")->AddComponent<TestHolder>();
        holder->m_ScreenRootTransform = screens;
        holder->m_InputBlockerRootTransform = rootRect;
        NoBlocker blocker;
        RecordingHandler handler;
        Korvel::Framework::Screens::ScreenLoaderAsset loader(provider);
        holder->Start(context, loader, blocker, handler);
        holder->Show(Hub::ID);

        // Keeps both unit types alive for the whole battle, since the templates are made with raw
        // pointers to them.
        std::vector<std::shared_ptr<Units::UnitType>> kinds;
        Core::CombatSetup setup;
        for (int side = 0; side < 2; ++side)
        {
            auto kind = std::make_shared<Units::UnitType>();
            kind->m_ID = side == 0 ? "Swordsman kind" : "Wolf kind";
            const auto made = MeleeTemplate(side == 0 ? "Swordsman" : "Wolf", kind.get(), 40, 1, 1, 1.0f, 1.0f);
            kinds.push_back(kind);
            auto stacks = std::make_shared<Core::Players::ZelvanPlayerSetup::StackList>();
            for (int i = 0; i < 2; ++i)
            {
                auto stack = std::make_shared<Units::UnitStack>(made, 5);
                stack->SetStartingCount(5);
                stacks->push_back(std::move(stack));
            }
            setup.PlayersSetup.push_back(ComputerSide(side, stacks));
        }
        holder->Show(CombatScreen::ID, setup);

        CombatScreen* screen = nullptr;
        // Runs until the screen is on the stack and its battle has started, 600 frames at most.
        // The pointer is null until then, so it is tested before CombatRunning is asked.
        for (int frame = 0; frame < 600 && (screen == nullptr || !screen->CombatRunning()); ++frame)
        {
            controller.OnUpdate();
            runtime.RunFrames(1);
            screen = holder->GetOnStack<CombatScreen>(true);
        }
        // A test body returns nothing, so ASSERT can stop it here, before the null pointer would
        // be used.
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->CombatRunning());
        EXPECT_TRUE(handler.Failures.empty()) << (handler.Failures.empty() ? "" : handler.Failures[0]);

        // Units without a look of their own: a labelled sprite in their side's colour.
        std::vector<Units::Unit*> units = Engine::World::Current()->FindObjectsOfType<Units::Unit>();
        ASSERT_EQ(units.size(), 4u);
        // The looks are given once the units exist in the world. The player number picks the
        // colour and the template's name is passed for the label.
        for (auto* unit : units)
            Core::PlaceholderUnitLook::Give(*unit->Owner(), unit->Template()->Name(), unit->PlayerNumber());
        // Several frames pass so that the new looks are in place before the picture is taken.
        for (int frame = 0; frame < 5; ++frame)
        {
            controller.OnUpdate();
            runtime.RunFrames(1);
        }

        const std::filesystem::path path = std::filesystem::path(Engine::Testing::ScreenshotPath("battle-stacks.png"));
        // The path has to be set before the frame that is to be saved; the picture is then read
        // back from the file, so the checks see what was written.
        pipeline->SetScreenshotPath(path.string());
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline->WriteScreenshot());
        const Render::PixelImage shot = Render::Screenshot::LoadPng(path.string());
        ASSERT_EQ(shot.Width(), 540);
        ASSERT_EQ(shot.Height(), 960);

        // Turns a world position into a pixel by way of the camera, cutting off the fraction. It
        // holds as long as the picture has the renderer's size, which is asserted just before.
        const auto pixelAt = [&](Engine::Vector3 world)
        {
            const Engine::Vector3 point = camera->WorldToScreenPoint(world);
            return shot.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        // An empty cell in the middle of the grid shows the hexagon's fill.
        int cellsDrawn = 0;
        for (auto* cell : grid->Cells())
            cellsDrawn += Near(pixelAt(cell->Owner()->GetTransform()->Position()), CellFill) ? 1 : 0;
        // Of the 48 cells, 40 must show the fill at their centre. The rest is room for cells
        // hidden under the four units and their looks.
        EXPECT_GE(cellsDrawn, GridWidth * GridHeight - 8);
        for (auto* unit : units)
        {
            // Samples 0.2 to the right of and above the unit's centre instead of the centre
            // itself.
            const Render::Rgba32 seen =
                pixelAt(unit->Owner()->GetTransform()->Position() + Engine::Vector3{0.2f, 0.2f, 0});
            // Player 0 takes the first colour and any other number the second, which keeps the
            // index inside the two sides.
            EXPECT_TRUE(Near(seen, SideFill[unit->PlayerNumber() == 0 ? 0 : 1]))
                << unit->Owner()->Name() << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        }
        // The button is dimmed while it is not the player's turn, so only its hue is checked.
        const Render::Rgba32 book = shot.Pixel(540 - 80, 80);
        // Dimming scales the channels together and leaves their ratio alone. The fill's 230 red
        // and 40 blue at half strength are 115 and 20, which passes both limits, while a grey
        // fails because its red equals its blue.
        EXPECT_TRUE(book.r > 60 && book.r > 2 * book.b) << int(book.r) << "," << int(book.g) << "," << int(book.b);

        // The laid-out tree: the spell book button and the turn strip holding the units.
        ASSERT_NE(screen->SpellBookButton.Get(), nullptr);
        EXPECT_TRUE(screen->SpellBookButton->Owner()->ActiveInHierarchy());
        ASSERT_NE(screen->UnitOrderPanel.Get(), nullptr);
        // Two stacks on each of two sides make four entries in the strip.
        EXPECT_EQ(screen->UnitOrderPanel->Units().size(), 4u);

        // The holder is torn down before the state machine, whose address was registered for the
        // screens. The pipeline is released while the runtime it was built on still exists, and
        // the global screen state is reset last.
        holder->TearDown();
        controller.DeInitialize();
        Engine::TemplateRegistry::Reset();
        pipeline.reset();
        Engine::Screen::Reset();
    }
    Messages::Reset();
    CombatScreen::ResetStatics();
}

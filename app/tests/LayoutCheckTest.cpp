#include "AccountOverrideSteps.h"
#include "DebugMenu.h"
#include "ScreenTour.h"

#include "engine/platform/DevConsole.h"
#include "engine/render/Screen.h"
#include "engine/testing/ContactSheet.h"
#include "engine/testing/LayoutCheck.h"
#include "game/Boothstrap/AssetDeliveryInstaller.h"
#include "game/BoothstrapCore/NoInternetPrompt.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/DebugConsole/DebugScreen.h"
#include "game/Settings/ScreenSettings.h"
#include "game/Settings/SettingsManager.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The screen registry's classes whose template the catalogue knows, and the others.
    struct Registry
    {
        std::vector<std::string> WithTemplate;
        std::vector<std::string> WithoutTemplate;
    };

    Registry ReadRegistry()
    {
        using Miskana::Settings::ScreenSettings;
        Registry registry;
        const auto* settings =
            dynamic_cast<const ScreenSettings*>(Scripts::Runtime::Settings::SettingsManager::ScreenSettings());
        if (settings == nullptr)
            return registry;
        for (const auto& [name, field] : ScreenSettings::Rows())
        {
            const Engine::AssetRef& reference = settings->*field;
            const bool known = !reference.Key().empty() && Engine::Catalog::Current().Contains(reference.Key());
            (known ? registry.WithTemplate : registry.WithoutTemplate).emplace_back(name);
        }
        // The debug screen's template is held beside the rows, not as one.
        const std::string& debug = settings->DebugScreen.Key();
        ((!debug.empty() && Engine::Catalog::Current().Contains(debug)) ? registry.WithTemplate
                                                                        : registry.WithoutTemplate)
            .emplace_back("DebugScreen");
        return registry;
    }

    // Where the screens may put their controls: the screens' canvas as it lies on the screen,
    // within the safe area.
    Engine::Rect Bounds(const ZelvanScreenHolder& holder)
    {
        const auto corners = holder.GetTransform()->GetWorldCorners();
        const Engine::Vector2 low = Engine::UI::LayoutRect::WorldToScreenPoint(corners[0]);
        const Engine::Vector2 high = Engine::UI::LayoutRect::WorldToScreenPoint(corners[2]);
        const Engine::Rect safe = Engine::Screen::SafeArea();
        return Engine::Rect::MinMaxRect(std::max(low.x, safe.XMin()), std::max(low.y, safe.YMin()),
                                        std::min(high.x, safe.XMax()), std::min(high.y, safe.YMax()));
    }

    // A screen shape, named as its pictures are: "540x960".
    struct Shape
    {
        Engine::Render::SizeI Size;

        std::string Name() const { return std::to_string(Size.width) + "x" + std::to_string(Size.height); }
        friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name(); }
    };

    class LayoutCheck : public ::testing::TestWithParam<Shape>
    {
    };
} // namespace

// Every screen with a template, shown through the holder as the game shows it on a fresh
// profile, laid out on the phone, the tall phone and the tablet: its controls lie on the canvas
// and nothing is drawn over them that does not belong to them, its texts fit their boxes with
// no word broken and read as words (no term id, untranslated text or code name), every picture
// element has its picture, every button its label or icon, and nothing with content is flat.
// Each screen is drawn (layout-<screen>-<shape>.png) and the shape's screens are put side by
// side on a contact sheet (layout-<shape>.png).
TEST_P(LayoutCheck, EveryScreenWithATemplateIsLaidOutWithinTheCanvasWithoutOverlapsOrCutTexts)
{
    const Engine::Render::SizeI size = GetParam().Size;
    const std::string shape = GetParam().Name();
    InProcessOutside outside;
    RecordingDebugMenu debugMenu;
    // An army short of creatures, so that the fight asks first on the pre-fight popup.
    SeedArmyShortOfCreatures();
    InProcessGame game(size);
    Engine::Random::InitState(20261228);
    Tour tour{game, nullptr, {}, {}};

    std::vector<Engine::Testing::ContactSheetEntry> sheet;
    std::vector<std::string> checked;
    Registry registry;
    const auto Check = [&](const std::string& name, const Engine::SceneObject& screen)
    {
        checked.emplace_back(name);
        // Before the game's start there is no screens' canvas: the safe area.
        const auto faults = Engine::Testing::CheckLayout(
            screen, tour.Holder != nullptr ? Bounds(*tour.Holder) : Engine::Screen::SafeArea(),
            Engine::Testing::LayoutRules::Finished);
        EXPECT_TRUE(faults.empty()) << name << " at " << shape << ":\n" << Engine::Testing::Describe(faults);

        const std::string picture = Engine::Testing::ScreenshotPath("layout-" + name + "-" + shape + ".png");
        game.pipeline->SetScreenshotPath(picture);
        game.runtime.RunFrames(1);
        ASSERT_TRUE(game.pipeline->WriteScreenshot()) << picture;
        game.pipeline->SetScreenshotPath("");
        sheet.push_back({name, Engine::Render::Screenshot::LoadPng(picture)});
        EXPECT_EQ(sheet.back().Picture.Width(), size.width) << picture;
    };
    // The debug start scene of --account-override comes before the game's start: a tap on its
    // number field and a typed number list that account's saved keys.
    {
        const auto* start = ShowDebugInit(game, tour.Input, '2');
        ASSERT_NE(start, nullptr) << "DebugInit at " << shape << ": the typed account's rows are shown";
        tour.Settle(*start->Owner());
        Check("DebugInit", *start->Owner());
    }
    for (const Visit& visit : Visits())
    {
        const Engine::SceneObject* screen = visit.Reach(tour);
        ASSERT_NE(screen, nullptr) << visit.Screen << " at " << shape << ": the tour did not reach it";
        tour.Settle(*screen);
        if (registry.WithTemplate.empty())
            registry = ReadRegistry();
        ASSERT_FALSE(registry.WithTemplate.empty()) << "the screen registry is read";
        if (std::find(registry.WithTemplate.begin(), registry.WithTemplate.end(), visit.Screen) ==
            registry.WithTemplate.end())
            continue;
        Check(visit.Picture != nullptr ? visit.Picture : visit.Screen, *screen);
    }

    // The debug screen is no row of the registry: the console's "debug" opens it over the menu
    // that records.
    if (std::find(registry.WithTemplate.begin(), registry.WithTemplate.end(), "DebugScreen") !=
        registry.WithTemplate.end())
    {
        EXPECT_TRUE(Engine::Platform::DevConsole::Current().Execute("debug"));
        const auto* debug = debugMenu.Service != nullptr ? debugMenu.Service->Screen() : nullptr;
        ASSERT_NE(debug, nullptr) << "the console's debug opens the debug screen";
        game.runtime.RunFrames(3);
        tour.Settle(*debug->Owner());
        Check("DebugScreen", *debug->Owner());
    }

    // The error popup lies outside the stack: checked with the prompt of a failed content
    // download, its code and retry, raised through the context's prompter with the installer's
    // texts as the delivery raises it.
    {
        using Scripts::Runtime::Boothstrap::AssetDeliveryInstaller;
        using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
        auto* world = Engine::World::Current();
        auto* popup = world != nullptr ? world->FindObjectOfType<ZelvanStandAloneErrorPopup>(true) : nullptr;
        auto* installer = world != nullptr ? world->FindObjectOfType<AssetDeliveryInstaller>() : nullptr;
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(installer, nullptr);
        ASSERT_NE(context, nullptr);
        Scripts::Runtime::Boothstrap::NoInternetPrompt prompt;
        prompt.Priority = 100;
        prompt.Caption = installer->m_Texts.Caption;
        prompt.Message = installer->m_Texts.NetworkError;
        prompt.RetryCallback = [] {};
        prompt.ErrorCode = "NetworkError";
        prompt.Track = false;
        const int instigator = 0;
        context->NoInternetPrompter()->Push(&instigator, prompt);
        game.runtime.RunFrames(3);
        tour.Settle(*popup->Owner());
        Check("ZelvanStandAloneErrorPopup", *popup->Owner());
        context->NoInternetPrompter()->Pop(&instigator);
        game.runtime.RunFrames(3);
    }

    // A template the tour has no way to yet must be given one, so no screen goes unchecked.
    for (const std::string& name : registry.WithTemplate)
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end())
            << name << " has a template but the layout check's tour does not reach it";
    if (shape == "540x960")
    {
        std::string missing;
        for (const std::string& name : registry.WithoutTemplate)
            missing += (missing.empty() ? "" : ", ") + name;
        std::cout << "Screens without a template, not checked (" << registry.WithoutTemplate.size() << "): " << missing
                  << "\n";
    }

    const std::string sheetPath = Engine::Testing::ScreenshotPath("layout-" + shape + ".png");
    EXPECT_TRUE(Engine::Render::Screenshot::SavePng(Engine::Testing::ContactSheet(sheet), sheetPath));
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutCheck,
                         ::testing::Values(Shape{{540, 960}}, Shape{{540, 1170}}, Shape{{768, 1024}}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.Name(); });

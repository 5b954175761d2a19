// The adventure shop's tutorial run by the command processor over the shipped tutorial settings,
// from the adventure map's shop button through the shop and out of it, played with taps.

#include "game/Commands/TutorialCommands/AdventureShopTutorialCommand.h"

#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Screens/IWidgetProvider.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/AdventureScreens/AdventureScreensContent.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ShellTesting/MapTutorialFixture.h"
#include "game/ShellTesting/TutorialFrame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace AdventureShopRunTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Scripts::Runtime::AdventureScreens::AdventureShopPopup;

    Json ShippedSettings()
    {
        // Read from the source tree, so the hints the test expects are the texts in this file; a
        // reworded hint there has to be changed in the test's stops too.
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // The shop's own template without the catalogue's heroes, chests and event shop.
    Engine::SceneObject* BareShop()
    {
        // The lists are emptied on the freshly built template, before the stack makes a shop from
        // it. The panels themselves stay, as the tutorial frames the currency bar, the hero cards
        // panel and the close button.
        Engine::SceneObject* root = AdventureShopPopup::BuildTemplate();
        auto* popup = root->GetComponent<AdventureShopPopup>();
        popup->m_ShopSetting = {};
        popup->m_HeroCards.clear();
        popup->m_HeroChestProductPanel->Products.clear();
        popup->m_PerkChestProductPanel->Products.clear();
        return root;
    }

    // The way a screen's widgets reach the stack.
    class StackWidgets final : public Korvel::Framework::Screens::IWidgetProvider
    {
    public:
        // Keeps only a reference, so the holder has to outlive this provider.
        explicit StackWidgets(Korvel::Framework::Screens::IScreenHolder& holder) : m_Holder(holder) {}
        void CloseParentScreen() override {}
        Korvel::Framework::Screens::IScreenHolder* GetScreenHolder() override { return &m_Holder; }
        Korvel::Framework::Screens::ScreenWidget* InstantiateScreenWidget(
            const Korvel::Framework::Screens::ScreenWidget*, Engine::Transform*, bool, bool) override
        {
            // Handing out the holder is all this provider does: it makes no widget, and a caller
            // that asks for one gets null.
            return nullptr;
        }
        void DestroyScreenWidget(Korvel::Framework::Screens::ScreenWidget*) override {}

    private:
        Korvel::Framework::Screens::IScreenHolder& m_Holder;
    };

    // The adventure map with its shop button wired as the game wires it.
    class AdventureShopRunTest : public MapTutorialFixture
    {
    protected:
        // The settings go to the base fixture, so they are handed over before anything in this
        // body runs.
        AdventureShopRunTest() : MapTutorialFixture(1, DefaultObjects(), ShippedSettings())
        {
            // Has to be registered before the button is tapped: a shop opened by its template
            // address is then the stripped one from BareShop.
            stack.RegisterTemplate<AdventureShopPopup>(AdventureShopPopup::TemplateAddress, &BareShop);
            context.DependencyManager().Register(std::vector<Descriptor>{{&wallet}, {&adventure}, {&heroes}});
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            // A second locator, apart from the context's dependency manager: the processor is
            // given this one for its commands, while the services registered above go to the
            // context.
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            AddShopButton();
        }

        // Named as on the shipped map screen and wired by the same call; its widget reaches the
        // stack through the provider the map screen's item would give it.
        void AddShopButton()
        {
            // The name is what ties this object to the wiring call below, and the parent is the
            // map screen's own object, which is also what that call is given.
            Engine::SceneObject* button = Engine::SceneObject::Create(
                Scripts::Runtime::AdventureScreens::AdventureShopButtonName, mapScreen->Owner());
            auto* rect = button->AddComponent<Engine::UI::LayoutRect>();
            // The anchors span from 0.75 to 0.95 of the parent's width and from 0.8 to 0.9 of its
            // height, a fifth by a tenth, which leaves the button a real area to be framed and
            // tapped.
            rect->SetAnchorMin({0.75f, 0.8f});
            rect->SetAnchorMax({0.95f, 0.9f});
            button->AddComponent<Engine::UI::Image>();
            button->AddComponent<Engine::UI::Button>();
            // Comes after the button has its name and parts. No AdventureShopButton component is
            // added by hand here, so the lookup on the next line depends on this call having
            // attached one.
            Scripts::Runtime::AdventureScreens::AttachAdventureMapButtons(mapScreen->Owner());
            button->GetComponent<Scripts::Runtime::AdventureScreens::AdventureShopButton>()->SetWidgetProvider(
                &widgets);
            // The test reads the button back from this field as the expected target of the first
            // frame.
            mapScreen->AdventureShopButton = button;
            runtime.RunFrames(2);
        }

        std::shared_ptr<AdventureShopTutorialCommand> Start()
        {
            // The null condition leaves the category as the only trigger given here.
            auto command = std::make_shared<AdventureShopTutorialCommand>(
                99, CategoryKeys({CommandCategories::AfterEnterMapScreen}), nullptr, true);
            // Registered under the same category that is processed next, so the processor itself
            // picks the command and runs it. The command is returned while still in progress: the
            // test moves it on by running frames.
            processor.RegisterCommands({command}, true);
            processor.Process(CategoryKey(CommandCategories::AfterEnterMapScreen));
            return command;
        }

        static std::string ShownHint(const TutorialCommand& command)
        {
            // The qualified name reaches the helper in Scripts::Testing; a bare ShownHint would
            // find this member instead.
            return Scripts::Testing::ShownHint(command.RunningTutorial());
        }

        AdventureShopPopup* Shop() const
        {
            // Null while no shop is on the stack. The test waits on that in both directions: for a
            // shop after the first tap and for none after the last.
            return dynamic_cast<AdventureShopPopup*>(stack.holder->GetOnStack<AdventureShopPopup>(false));
        }

        StackWidgets widgets{*stack.holder};
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeAdventureService adventure;
        Scripts::Testing::InMemoryHeroes heroes;
        // Declared before the processor, which was given its address. Members are destroyed in
        // reverse order, so the processor goes first.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    // Each step frames its part with its shipped hint; a tap inside the frame moves on. The shop
    // opens once although its button is both clicked and pressed, and the close ends the run.
    TEST_F(AdventureShopRunTest, TheShopIsOpenedShownPartByPartAndClosedWithATapOnEachFrame)
    {
        auto command = Start();
        // Stays null until the first tap has opened the shop, then holds that shop for the
        // comparison at each later stop.
        AdventureShopPopup* shop = nullptr;
        struct Stop
        {
            const char* Hint;
            std::function<Engine::SceneObject*()> Framed;
            bool Guide;
        };
        // The targets are functions because three of them lie in a shop that does not exist yet
        // when this list is built. Each is called only once its own hint is showing.
        const std::vector<Stop> stops{
            {"The adventure shop is here. Tap it.", [&] { return mapScreen->AdventureShopButton.Get(); }, true},
            {"You pay with what you find on the adventure.", [&] { return Shop()->CurrencyBar(); }, false},
            {"Heroes for this adventure.", [&] { return Shop()->HeroCardsPanel(); }, false},
            {"Tap to close the shop.", [&] { return Shop()->CloseButton()->Owner(); }, true}};
        for (const Stop& stop : stops)
        {
            SCOPED_TRACE(stop.Hint);
            ASSERT_TRUE(runtime.RunUntil([&] { return ShownHint(*command) == stop.Hint; }))
                << "shown: \"" << ShownHint(*command) << "\"";
            // The address tells the first stop from the rest; at that stop there is no shop to
            // compare yet.
            if (&stop != &stops.front())
            {
                EXPECT_EQ(Shop(), shop) << "the same shop throughout";
            }
            runtime.RunFrames(5);
            // Read some frames after the hint appeared, and empty when nothing is framed, so it is
            // checked before it is used for the comparison and the tap.
            const auto centre = Scripts::Testing::FrameCentre(command->RunningTutorial());
            ASSERT_TRUE(centre.has_value());
            const Engine::Vector2 target = CentreOf(stop.Framed());
            EXPECT_NEAR(centre->x, target.x, 2.0f);
            EXPECT_NEAR(centre->y, target.y, 2.0f);
            auto* guide = command->RunningTutorial()->TutorialOverlayInstance()->WithClickGuide();
            // The click guide belongs to the two stops that ask for a button, the first and the
            // last; the two that only explain a part show none.
            EXPECT_EQ(guide->Visible(), stop.Guide);
            if (stop.Guide)
            {
                EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->Position().x,
                                stop.Framed()->GetTransform()->Position().x)
                    << "at the button's world position";
            }
            // The frame's centre was just found within 2 of the target's on both axes, so this one
            // tap is inside the frame and on the part as well.
            Tap(*centre);
            runtime.RunFrames(3);
            if (&stop == &stops.front())
            {
                // Waits for the holder to finish as well as for the shop to appear, so the pointer
                // kept for the later stops is taken after the opening is over.
                ASSERT_TRUE(runtime.RunUntil([&] { return Shop() != nullptr && !stack.holder->IsProcessing(); }));
                shop = Shop();
                EXPECT_EQ(stack.holder->GetOnStack<AdventureShopPopup>(true), shop) << "the shop on top";
            }
        }
        // The command leaving the processor and the shop leaving the stack are awaited one after
        // the other, so the test does not depend on both happening in the same frame.
        ASSERT_TRUE(runtime.RunUntil([&] { return !processor.IsInQueueOrRunning(*command); }));
        EXPECT_TRUE(runtime.RunUntil([&] { return Shop() == nullptr; })) << "the shop closed";
        EXPECT_TRUE(service.GetTutorialData(AdventureShopTutorialCommand::ID)->Completed);
        EXPECT_FALSE(service.IsTutorialRunning());
    }
} // namespace AdventureShopRunTesting

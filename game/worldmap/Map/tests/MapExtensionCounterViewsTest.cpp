// Where the counter rules of a map show their charges: the map screen's count widget and
// overlay, and the pre-fight popup's overlay with its countered buffs.
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayBuffCounterView.h"
#include "game/Map/Extensions/Kinds/PreFightOverlaySpellCounterView.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/Interaction/PickableItem.h"
#include "game/Map/MapScreen.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map;
using namespace Scripts::Runtime::Map::MapExtensions;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Interaction::PickableItem;
using Scripts::Runtime::Interaction::PickableItemType;
using Scripts::Runtime::Screens::MapScreen;
using Scripts::Runtime::Shop::CurrencyView;
namespace Core = External_Assets::HexCombat::Scripts::Core;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // What the designer's events of an overlay last showed.
    class DebuffLook : public Engine::Behaviour<DebuffLook>
    {
    public:
        // Bound to the overlay's DebuffOn event; together with Off it records only the latest
        // state, so a test sees the final look and not how often it was set.
        void On() { Shown = "on"; }
        void Off() { Shown = "off"; }
        std::string Shown = "nothing";
    };

    // Takes the popup's place: the extensions subscribe through the interface, and the tests raise
    // Showed and Hiden directly, without building a popup.
    class PreFightEvents final : public IPreFightPopupEvents
    {
    public:
        ENGINE_DECLARE_BASES(PreFightEvents, IPreFightPopupEvents);

        Engine::Event<const PreFightPopupShowing&>& OnShowed() override { return Showed; }
        Engine::Event<const PreFightPopupShowing&>& OnHiden() override { return Hiden; }

        Engine::Event<const PreFightPopupShowing&> Showed;
        Engine::Event<const PreFightPopupShowing&> Hiden;
    };

    // The text sits on a child object and must be assigned to the view, since Count reads the
    // number from there.
    CurrencyView* AddCount(Engine::SceneObject* parent)
    {
        auto* view = parent->AddComponent<CurrencyView>();
        view->Text = Engine::SceneObject::Create("Count", parent)->AddComponent<Engine::UI::Text>();
        return view;
    }

    // The view is on the template's root, so the owner of the widget is the very object that gets
    // placed under a panel or overlay parent.
    Engine::SceneObject* BuildCounter()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Counter");
        AddCount(root);
        return root;
    }

    // One builder serves both overlay kinds, which differ only in the view type. The two events
    // are bound to the look on the same object, so Look can find it from the overlay's owner.
    template <typename View> Engine::SceneObject* BuildOverlay()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Overlay");
        auto* view = root->AddComponent<View>();
        auto* look = root->AddComponent<DebuffLook>();
        view->DebuffOn.Bind(look, &DebuffLook::On);
        view->DebuffOff.Bind(look, &DebuffLook::Off);
        view->CurrencyView = AddCount(Engine::SceneObject::Create("Count", root));
        return root;
    }

    // An empty object is enough where a test only asks whether an overlay exists and where it
    // hangs.
    Engine::SceneObject* BuildPlain()
    {
        return Engine::SceneObject::CreateTemplate("Plain");
    }

    // A map screen with its widget panel (holding one widget already) and overlay parents, the
    // pre-fight popup's middle panel, and the templates the rules name.
    class CounterViewsTest : public ::testing::Test
    {
    protected:
        CounterViewsTest()
        {
            Context.Start({});
            Repository.Load();
            Amulet->m_PickupId = 11;
            // The names registered here are the ones the asset references below use, so a changed
            // name has to be changed in both places.
            Engine::TemplateRegistry::Register("test/Counter", &BuildCounter);
            Engine::TemplateRegistry::Register("test/BuffOverlay", &BuildOverlay<PreFightOverlayBuffCounterView>);
            Engine::TemplateRegistry::Register("test/SpellOverlay", &BuildOverlay<PreFightOverlaySpellCounterView>);
            Engine::TemplateRegistry::Register("test/Plain", &BuildPlain);
            // The services are registered by pointer to fixture members, before Make initializes
            // an extension with this context.
            GameContext.DependencyManager().Register(std::vector<Descriptor>{Descriptor(&PreFight), Descriptor(&Ads)});
            // Each video request is noted and rewarded at once, inside the call, so a test can
            // check the charge straight after the click.
            Ads.ShowReardedVideoEventHandler +=
                [this](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::RewardedEventRequestParams& request)
            {
                Videos.push_back(request.Source);
                request.OnRewardCallback(true);
            };

            Engine::SceneObject* screen = Engine::SceneObject::Create("MapScreen");
            Screen = screen->AddComponent<MapScreen>();
            Screen->ControlPanels.RightPanel = Engine::SceneObject::Create("RightPanel", screen);
            // This object already occupies the panel, so finding the count widget at sibling index
            // 0 shows that it was put in front and was not merely the only child.
            Engine::SceneObject::Create("Gold", Screen->ControlPanels.RightPanel.Get());
            Engine::SceneObject* overlays = Engine::SceneObject::Create("Overlays", screen);
            auto* parents = overlays->AddComponent<Scripts::Runtime::Screens::MapOverlays>();
            parents->FullScreenOverlayParent = Engine::SceneObject::Create("FullScreen", overlays);
            parents->RightScreenOverlayParent = Engine::SceneObject::Create("Right", overlays);
            Screen->Overlays = parents;
            MiddlePanel = Engine::SceneObject::Create("MiddlePanel");

            // Both rules are countered by the same item but have data keys of their own. The item
            // is set on the rule's settings, so a pick-up reaches whichever rule is active.
            Buff.DataKey = "curse";
            Buff.Buffs = {Curse};
            Buff.CounterInteractable = Amulet;
            Buff.CounterViewReference = Engine::AssetRef("test/Counter");
            Buff.PreFightOverlay = Engine::AssetRef("test/BuffOverlay");
            Buff.CounterOverlayReference = Engine::AssetRef("test/Plain");
            Buff.HasScreenOverlay = true;
            Buff.ScreenOverlay = Engine::AssetRef("test/Plain");
            Spell.DataKey = "storm";
            Spell.CounterInteractable = Amulet;
            Spell.CounterViewAssetReference = Engine::AssetRef("test/Counter");
            Spell.PreFightOverlay = Engine::AssetRef("test/SpellOverlay");
        }
        // Messages and MapScreen::OnShowed are reached statically and outlive the fixture. Without
        // clearing them, handlers left by one test could run in the next one on objects that are
        // gone.
        ~CounterViewsTest() override
        {
            Messages::Reset();
            MapScreen::OnShowed().Clear();
        }

        // The order matters: an extension is created over the shared repository, given its
        // services, and only then activated. Calling this again with the same settings gives a new
        // extension that finds the charges saved by the earlier one. The cast is unchecked, so
        // Extension must be the type these settings create.
        template <typename Extension, typename Settings> std::shared_ptr<Extension> Make(Settings& settings)
        {
            auto extension = std::static_pointer_cast<Extension>(settings.Create(Repository, *Forest));
            extension->Initialize(GameContext);
            extension->Activate();
            return extension;
        }

        // A rule learns of the item only through this message, so a pick-up made while no rule is
        // active is lost. The item is passed by pointer and lives until the two frames, which let
        // widgets appear or go, have run.
        void PickUp(int32_t count)
        {
            PickableItem item(Amulet, count);
            Scripts::Events::ObjectPickupArgs args;
            args.PickedItems.push_back(&item);
            Messages::Publish(MapChannel::PICKUP_OBJECT, &args);
            Runtime.RunFrames(2);
        }

        // Runs both halves of a fight on one environment. In the widget test each fight uses up
        // one charge, taking the count from 2 to 1 and then to 0.
        void Fight(IPreBattleMapExtension& extension)
        {
            Core::BattleEnvironmentSetup environment;
            extension.PreBattle(Setup, Hero, environment);
            Core::BattleResult won(nullptr);
            extension.PostBattle(Setup, Hero, environment, &won);
        }

        // The isMap flag tells a battle started from the map from other ones; the rule adds its
        // overlay only for the former.
        void ShowPreFight(bool isMap)
        {
            PreFight.Showed.Invoke(PreFightPopupShowing{MiddlePanel, isMap});
            Runtime.RunFrames(2);
        }

        // The count a widget shows, or "none".
        static std::string Count(const CurrencyView* view)
        {
            // A missing view and a view without a text both read as "none", which keeps them apart
            // from a widget that shows "0".
            return view != nullptr && view->Text ? view->Text->GetText() : "none";
        }

        static std::string Look(const PreFightOverlayCounterView* overlay)
        {
            // Four answers are possible: "no overlay", "nothing" when neither event has been
            // raised yet, and "on" or "off".
            return overlay != nullptr ? overlay->Owner()->GetComponent<DebuffLook>()->Shown : "no overlay";
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
        // Built from the context's manager, so it has to stay below Context: members are
        // constructed in the order they are declared.
        MapExtensionsRepository Repository{Context.Manager};
        Scripts::Testing::FakeGameContext GameContext;
        PreFightEvents PreFight;
        Scripts::Runtime::AdEventRequest Ads;
        // Holds the source of each request in order, so its size is also the number of videos
        // asked for.
        std::vector<std::string> Videos;
        std::shared_ptr<MapDefinition> Forest = []
        {
            auto map = std::make_shared<MapDefinition>();
            map->Id = 3;
            return map;
        }();
        std::shared_ptr<PickableItemType> Amulet = std::make_shared<PickableItemType>();
        std::shared_ptr<Core::UnitBuffCombatModificator> Curse = std::make_shared<Core::UnitBuffCombatModificator>();
        GlobalBuffWithCounterMapExtentsionSettings Buff;
        GlobalSpellWithCounterMapExtentsionSettings Spell;
        Scripts::Runtime::Interaction::BattleSetup Setup;
        Scripts::Runtime::Interaction::HeroSetup Hero;
        MapScreen* Screen = nullptr;
        Engine::SceneObject* MiddlePanel = nullptr;
    };
} // namespace

TEST_F(CounterViewsTest, TheCountWidgetGoesAtZeroAndComesBackAfterAPickUp)
{
    // The two functions hide the concrete extension class, so one sequence of steps runs for both
    // kinds. The casts are to references and would throw if an entry paired the wrong types.
    struct Kind
    {
        const char* name;
        std::function<std::shared_ptr<IPreBattleMapExtension>()> make;
        std::function<const MapExtensionCounterViews&(IPreBattleMapExtension&)> views;
        // The buff's widget joins the right panel's widgets; the spell's sits in the right overlay.
        Engine::SceneObject* parent;
    };
    const Kind kinds[] = {
        {"buff", [this] { return Make<GlobalBuffWithCounterMapExtentsion>(Buff); },
         [](IPreBattleMapExtension& e) -> const MapExtensionCounterViews&
         { return dynamic_cast<GlobalBuffWithCounterMapExtentsion&>(e).Views(); },
         Screen->ControlPanels.RightPanel.Get()},
        {"spell", [this] { return Make<GlobalSpellWithCounterMapExtentsion>(Spell); },
         [](IPreBattleMapExtension& e) -> const MapExtensionCounterViews&
         { return dynamic_cast<GlobalSpellWithCounterMapExtentsion&>(e).Views(); },
         Screen->Overlays->GetOverlay(Scripts::Runtime::Screens::OverlayType::Right)},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        auto extension = kind.make();
        const MapExtensionCounterViews& views = kind.views(*extension);
        // Showing the screen first gives the rule a place to put its widget. With no charge held
        // it still adds none. In the second round this also shows that the charge left over from
        // the buff does not count for the spell.
        MapScreen::OnShowed().Invoke(Screen);
        Runtime.RunFrames(2);
        EXPECT_EQ(Count(views.Widget()), "none") << "no charge, no widget";

        PickUp(2);
        ASSERT_NE(views.Widget(), nullptr);
        EXPECT_EQ(Count(views.Widget()), "2");
        EXPECT_EQ(views.Widget()->Owner()->GetTransform()->Parent(), kind.parent->GetTransform());
        EXPECT_EQ(views.Widget()->Owner()->GetTransform()->SiblingIndex(), 0) << "first among its siblings";

        // The number is updated within the fight itself, as no frame runs before the check. After
        // the second fight one frame passes before the widget is expected to be gone.
        Fight(*extension);
        EXPECT_EQ(Count(views.Widget()), "1");
        Fight(*extension);
        Runtime.RunFrames(1);
        EXPECT_EQ(views.Widget(), nullptr) << "gone at 0";

        PickUp(1);
        EXPECT_EQ(Count(views.Widget()), "1") << "back after a pick-up";
        // Counted while the widget is up, so exactly one child fewer is expected after the rule is
        // deactivated. Other children, such as "Gold" in the right panel, must stay.
        const size_t children = kind.parent->GetTransform()->ChildCount();
        // The table hands out the pre-battle interface, so a cast across to IMapExtension is
        // needed to reach Deactivate.
        dynamic_cast<IMapExtension&>(*extension).Deactivate();
        Runtime.RunFrames(1);
        EXPECT_EQ(kind.parent->GetTransform()->ChildCount(), children - 1) << "taken down with the rule";
        // The rule must have stopped listening to pick-ups as well; otherwise this one would bring
        // the widget back.
        PickUp(1);
        EXPECT_EQ(kind.parent->GetTransform()->ChildCount(), children - 1) << "an inactive rule shows nothing";
    }
}

TEST_F(CounterViewsTest, TheMapScreenShowsTheRulesOverlayOnceAndTheWidgetWhenChargesAreHeld)
{
    // Done on purpose before any rule exists: the charge is not stored anywhere, so the widget is
    // still missing after the screen has been shown twice.
    PickUp(1);
    auto extension = Make<GlobalBuffWithCounterMapExtentsion>(Buff);
    Engine::SceneObject* fullScreen = Screen->Overlays->GetOverlay(Scripts::Runtime::Screens::OverlayType::FullScreen);
    // Showing the screen again must find the overlay already in place instead of stacking a second
    // one over it.
    for (int shows = 0; shows < 2; ++shows)
    {
        MapScreen::OnShowed().Invoke(Screen);
        Runtime.RunFrames(2);
    }
    EXPECT_EQ(fullScreen->GetTransform()->ChildCount(), 1u) << "one overlay however often the screen shows";
    EXPECT_EQ(Count(extension->Views().Widget()), "none") << "the pick-up came before the rule was active";

    // This time the rule is active, so the charge is saved in the repository. The old extension is
    // then taken down before a new one is made, so only the new one answers the screen and any
    // widget must come from the saved charge.
    PickUp(1);
    extension->Deactivate();
    extension = Make<GlobalBuffWithCounterMapExtentsion>(Buff);
    MapScreen::OnShowed().Invoke(Screen);
    Runtime.RunFrames(2);
    EXPECT_EQ(Count(extension->Views().Widget()), "1") << "a saved charge shows when the screen does";
}

TEST_F(CounterViewsTest, ThePreFightOverlayShowsTheRuleOnOrCounteredForMapBattlesOnly)
{
    auto extension = Make<GlobalBuffWithCounterMapExtentsion>(Buff);
    // The popup is also used for battles that do not start from the map, and the rule must not
    // decorate those.
    ShowPreFight(false);
    EXPECT_EQ(extension->Views().PreFightOverlayView(), nullptr) << "a battle not from the map is left alone";

    ShowPreFight(true);
    const PreFightOverlayCounterView* overlay = extension->Views().PreFightOverlayView();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Owner()->GetTransform()->Parent(), MiddlePanel->GetTransform());
    EXPECT_EQ(Look(overlay), "on");
    // Unlike the map screen's widget, which is missing without charges, this overlay stays and
    // shows a zero, with the debuff displayed as on.
    EXPECT_EQ(Count(overlay->CurrencyView.Get()), "0");

    // Hiding only deactivates the overlay, so the pointer taken above stays valid for the checks
    // that follow.
    PreFight.Hiden.Invoke(PreFightPopupShowing{MiddlePanel, true});
    EXPECT_FALSE(overlay->Owner()->ActiveSelf());

    PickUp(1);
    ShowPreFight(true);
    // The same object is reused, and its look and count are refreshed on showing: with one charge
    // held the debuff reads "off" and the count is 1.
    EXPECT_EQ(extension->Views().PreFightOverlayView(), overlay) << "shown again, not made again";
    EXPECT_TRUE(overlay->Owner()->ActiveSelf());
    EXPECT_EQ(Look(overlay), "off");
    EXPECT_EQ(Count(overlay->CurrencyView.Get()), "1");
}

TEST_F(CounterViewsTest, ACounteredBuffFoldsUnderAShakenOverlayAndDrawsFoldedForTheRestOfThePopup)
{
    auto extension = Make<GlobalBuffWithCounterMapExtentsion>(Buff);
    // With a charge in hand, PreBattle puts a countered version of the buff into the environment,
    // and that version carries the OnRender hook used below.
    PickUp(1);
    Core::BattleEnvironmentSetup environment;
    extension->PreBattle(Setup, Hero, environment);
    // The pointer is borrowed from the environment's list, so environment must stay alive for as
    // long as countered is used.
    auto* countered = dynamic_cast<Core::CounterUnitBuffCombatModificator*>(environment.Unitbuffs->at(0).get());
    ASSERT_NE(countered, nullptr);
    ASSERT_TRUE(static_cast<bool>(countered->OnRender));

    Engine::SceneObject* grid = Engine::SceneObject::Create("Buff grid");
    // Plays the part of the popup's buff list: it makes a view under the grid and calls the hook
    // by hand. Each call is a new view, as when the list is redrawn.
    const auto render = [&](const char* name)
    {
        auto* view = Engine::SceneObject::Create(name, grid)
                         ->AddComponent<Scripts::UI::CombatModificators::CombatModificatorView>();
        countered->OnRender(*view);
        return view->Owner()->GetTransform();
    };
    Engine::Transform* first = render("First");
    Runtime.RunFrames(2);
    ASSERT_NE(extension->CounterOverlay(), nullptr);
    // The overlay hangs beside the drawn view, under the same grid, so it does not shrink when the
    // view folds.
    EXPECT_EQ(extension->CounterOverlay()->GetTransform()->Parent(), grid->GetTransform());
    EXPECT_FLOAT_EQ(first->LocalScale().y, 1.0f) << "a second before it folds";

    // Together with the two frames above this makes 102 frames, or 1.7 seconds, so the fold has
    // ended and is not caught halfway.
    Runtime.RunFrames(100); // past 1.5 seconds at 60 frames a second
    EXPECT_FLOAT_EQ(first->LocalScale().y, 0.0f);
    EXPECT_FLOAT_EQ(first->LocalScale().x, 1.0f) << "only its height folds";
    EXPECT_NEAR(extension->CounterOverlay()->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f)
        << "a shake of no strength leaves the overlay as it was";
    // Once the fold has played, a redrawn view starts at scale zero on every axis and does not
    // repeat the animation.
    EXPECT_EQ(render("Again")->LocalScale(), Engine::Vector3::Zero()) << "drawn folded at once";

    // Hiding the popup ends the folded state: the overlay is removed, and a view drawn afterwards
    // starts at full height again.
    PreFight.Hiden.Invoke(PreFightPopupShowing{MiddlePanel, true});
    Runtime.RunFrames(1);
    EXPECT_EQ(extension->CounterOverlay(), nullptr);
    EXPECT_FLOAT_EQ(render("Next popup")->LocalScale().y, 1.0f) << "the next popup folds it again";
}

TEST_F(CounterViewsTest, TheSpellOverlaysButtonBuysAChargeWithAVideoWhileThePopupShows)
{
    auto extension = Make<GlobalSpellWithCounterMapExtentsion>(Spell);
    // The map screen is shown as well, so the rule has a place for its count widget when the
    // bought charge arrives.
    MapScreen::OnShowed().Invoke(Screen);
    ShowPreFight(true);
    auto* overlay = dynamic_cast<PreFightOverlaySpellCounterView*>(extension->Views().PreFightOverlayView());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Look(overlay), "on");

    // The video is rewarded inside this call and no frame runs before the checks, so the charge,
    // the look and both counts must be up to date when it returns.
    overlay->ButtonClicked();
    EXPECT_EQ(Videos, std::vector<std::string>{"prefight_pantheon_apple"});
    EXPECT_EQ(extension->Charges(), 1);
    EXPECT_EQ(Look(overlay), "off");
    EXPECT_EQ(Count(overlay->CurrencyView.Get()), "1");
    EXPECT_EQ(Count(extension->Views().Widget()), "1") << "the map screen's widget appears";

    PreFight.Hiden.Invoke(PreFightPopupShowing{MiddlePanel, true});
    overlay->ButtonClicked();
    EXPECT_EQ(Videos.size(), 1u) << "the button offers nothing once the popup is hidden";
    // Showing the popup again must connect the button only once. If the earlier connection were
    // still there, this single click would ask for two videos and the list would hold three.
    ShowPreFight(true);
    overlay->ButtonClicked();
    EXPECT_EQ(Videos.size(), 2u) << "and once per click when it shows again";
}

/*
 * Checks the panels that turn modifications into views: the modifiers panel, the icon group over
 * it, the compact icon view and the grouping of a multi-event mode. PanelSetup, CompactSetup and
 * GroupSetup each build the scene objects and the templates their panel copies, so a test only
 * supplies modifications and reads back the views. The event helpers build game definitions with
 * and without battle rules, which lets the grouping tests run on real types. Where old views are
 * replaced, a frame is run before the remaining ones are checked.
 */
#include "ModifierViewsTestSupport.h"

#include "engine/log/Log.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/CombatModificators/CombatModificatorGroup.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/CombatModificators/IconCombatModificationView.h"
#include "game/CombatModificators/MultiEventModificatorsGroupPanel.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"

namespace ModifierViewsTests
{
    namespace
    {
        using Scripts::UI::CombatModificators::CombatModificatorGroup;
        using Scripts::UI::CombatModificators::CombatModifiersPanel;
        using Scripts::UI::CombatModificators::IconCombatModificationView;
        using Scripts::UI::CombatModificators::MultiEventModificatorsGroupPanel;
        using ModificationPtr = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>;
        namespace GameModes = Scripts::Runtime::TimedEvents::GameModes;

        // A modifiers panel over a view template like a designer's.
        struct PanelSetup
        {
            CombatModifiersPanel* Panel = nullptr;

            PanelSetup()
            {
                // The ViewSetup is a temporary; only the pointer to its view is kept, and the
                // template object carries on as the panel's prefab.
                Template = ViewSetup(Engine::SceneObject::CreateTemplate("Views")).View;
                auto* object = Engine::SceneObject::Create("Modifiers");
                Panel = object->AddComponent<CombatModifiersPanel>();
                Panel->Prefab = Engine::ObjectRef<CombatModificatorView>(Template);
                // The panel's own object is also its content, so the views become its direct
                // children. The parent check in the test below depends on this.
                Panel->PanelContent = Engine::ObjectRef<Engine::SceneObject>(object);
            }

            CombatModificatorView* Template = nullptr;
        };

        // Reads the text a view shows. Both the view and its description must be present, as
        // neither reference is checked.
        std::string DescriptionOf(const Engine::ObjectRef<CombatModificatorView>& view)
        {
            return view.Get()->Description.Get()->GetText();
        }

        TEST(CombatModifiersPanel, OnlyUnitBuffModifiersAreDrawnWithReplacementGraphics)
        {
            Engine::Testing::HeadlessRuntime runtime;
            PanelSetup setup;
            // Three kinds are drawn side by side: a unit buff, a hero restriction and a plain text
            // modification. Only the first should be asked for replacement graphics.
            auto buff = std::make_shared<FakeUnitBuff>();
            auto restriction = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::HeroConstrain>();
            restriction->Caption = Korvel::Framework::Core::Localization::TextReference::Create("Only knights");
            auto plain = Texts({"-1 speed"}, false);

            setup.Panel->Create({buff, restriction, plain});
            ASSERT_EQ(setup.Panel->Instances().size(), 3u);
            EXPECT_EQ(buff->AskedForReplacement, std::vector<bool>{true});
            EXPECT_EQ(plain->AskedForReplacement, std::vector<bool>{false});
            // The fake buff answers with "+2" when asked for replacement graphics and with "+2
            // attack" when not, so the text shows which way it was drawn.
            EXPECT_EQ(DescriptionOf(setup.Panel->Instances()[0]), "+2");
            EXPECT_EQ(DescriptionOf(setup.Panel->Instances()[1]), "Only knights");
            // The description sits one level below the view, so its parent is the view and the
            // parent of that is the panel's object.
            EXPECT_EQ(setup.Panel->Instances()[1].Get()->Description.Get()->Owner()->Parent()->Parent(),
                      setup.Panel->Owner())
                << "each view is a copy under the panel's content";

            // With the flag off even a unit buff is drawn in full, which shows that its type alone
            // is not enough.
            setup.Panel->UseTextReplacementGraphics = false;
            setup.Panel->Create({buff});
            // The fake keeps its record between calls, so the earlier true stays in front of the
            // new false.
            EXPECT_EQ(buff->AskedForReplacement, (std::vector<bool>{true, false}));
            runtime.RunFrames(1);
            // Create replaces the previous three views, leaving one.
            ASSERT_EQ(setup.Panel->Instances().size(), 1u);
            EXPECT_EQ(DescriptionOf(setup.Panel->Instances()[0]), "+2 attack");

            // Add keeps the existing view and puts the new one behind it, unlike Create.
            setup.Panel->Add(Texts({"+1 morale"}));
            ASSERT_EQ(setup.Panel->Instances().size(), 2u);
            EXPECT_EQ(DescriptionOf(setup.Panel->Instances()[1]), "+1 morale");
        }

        // A single Setup call has to fill both the icon and the panel the group refers to.
        TEST(CombatModificatorGroup, TheGroupShowsItsIconOverItsModifiers)
        {
            Engine::Testing::HeadlessRuntime runtime;
            PanelSetup setup;
            auto* group = setup.Panel->Owner()->AddComponent<CombatModificatorGroup>();
            auto* icon =
                Engine::SceneObject::Create("GroupIcon", setup.Panel->Owner())->AddComponent<Engine::UI::Image>();
            group->Icon = Engine::ObjectRef<Engine::UI::Image>(icon);
            group->Modificators = Engine::ObjectRef<CombatModifiersPanel>(setup.Panel);
            const SpritePtr castle = Engine::Render::Sprite::CreatePlaceholder("castle", 4, 4);
            // Two modifications are given, so the panel must end up with two views.
            group->Setup(castle, {Texts({"a"}), Texts({"b"})});
            EXPECT_EQ(icon->GetSprite(), castle);
            EXPECT_EQ(setup.Panel->Instances().size(), 2u);
        }

        // A compact view: an icon with the template's sprite and a caption list.
        struct CompactSetup
        {
            IconCombatModificationView* View = nullptr;
            Engine::UI::Image* Icon = nullptr;
            Scripts::Runtime::Screens::GenericCaptionPanel* Captions = nullptr;
            // Member initialisers run before the constructor's body, so the sprite already exists
            // when the icon is given it there.
            SpritePtr TemplateSprite = Engine::Render::Sprite::CreatePlaceholder("template", 4, 4);

            explicit CompactSetup(Engine::SceneObject* object)
            {
                View = object->AddComponent<IconCombatModificationView>();
                Icon = Engine::SceneObject::Create("Icon", object)->AddComponent<Engine::UI::Image>();
                Icon->SetSprite(TemplateSprite);
                Captions = Engine::SceneObject::Create("Captions", object)
                               ->AddComponent<Scripts::Runtime::Screens::GenericCaptionPanel>();
                // The caption panel needs a text template of its own to make its labels from.
                auto* label = Engine::SceneObject::CreateTemplate("Label")->AddComponent<Engine::UI::Text>();
                Captions->Prefab = Engine::ObjectRef<Engine::UI::Text>(label);
                // The view finds its icon and captions through these references, so without them
                // Setup would have nothing to draw on.
                View->ModificationIcon = Engine::ObjectRef<Engine::UI::Image>(Icon);
                View->Captions = Engine::ObjectRef<Scripts::Runtime::Screens::GenericCaptionPanel>(Captions);
            }
        };

        TEST(IconCombatModificationView, ShowsTheFirstLeadingSpriteAndOneCaptionPerLineAndKeepsWhatIsNotGiven)
        {
            Engine::Testing::HeadlessRuntime runtime;
            CompactSetup setup(Engine::SceneObject::Create("Compact"));
            FakeModification noSprite;
            // No sprite is added, so this first call must leave the template's picture alone while
            // the captions are written.
            noSprite.Fill = [](CombatModificatorViewContext& context)
            { context.WithText("Frost").WithText("-1 speed"); };
            setup.View->Setup(noSprite);
            EXPECT_EQ(setup.Icon->GetSprite(), setup.TemplateSprite);
            EXPECT_EQ(setup.Captions->Captions(), (std::vector<std::string>{"Frost", "-1 speed"}));
            // The compact view has no option for replacement graphics and always asks with false.
            EXPECT_EQ(noSprite.AskedForReplacement, std::vector<bool>{false});

            const SpritePtr frost = Engine::Render::Sprite::CreatePlaceholder("frost", 4, 4);
            const SpritePtr snow = Engine::Render::Sprite::CreatePlaceholder("snow", 4, 4);
            FakeModification spritesOnly;
            bool rendered = false;
            spritesOnly.Fill = [&](CombatModificatorViewContext& context)
            {
                // The trailing snow is added first and the leading snow last. Frost is right only
                // if the view goes by placement and then takes the first sprite of that area.
                context.WithSprite(snow, PanelPlacement::End)
                    .WithSprite(frost, PanelPlacement::Begin)
                    .WithSprite(snow, PanelPlacement::Begin)
                    .WithRenderCallback([&](CombatModificatorView&) { rendered = true; });
            };
            setup.View->Setup(spritesOnly);
            EXPECT_EQ(setup.Icon->GetSprite(), frost);
            // The second modification has no text, so the captions of the first one are still
            // shown.
            EXPECT_EQ(setup.Captions->Captions(), (std::vector<std::string>{"Frost", "-1 speed"}));
            // The compact view passes no render callback on, as such a callback expects the other
            // kind of view.
            EXPECT_FALSE(rendered);
            EXPECT_EQ(setup.View->GetGraphicVisuals(), setup.Icon->Owner());
            EXPECT_EQ(setup.View->GetTextReplacementGraphicVisuals(), setup.Captions->Owner());
        }

        // Game definitions of three kinds whose battles carry modifiers, and one without.
        class BattleRules : public GameModes::IBattleGameDefinition
        {
        public:
            // Public so that the event helper can fill it after the rules are made.
            ModificationList Modifications;
            const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
            {
                return nullptr;
            }
            const ModificationList& BattleModifications() const override { return Modifications; }
        };
        // The rules derive from the definition and, separately, from the battle interface. The
        // grouping holds a pointer to the first and reaches the second by a dynamic cast, so this
        // shape exercises that cast across the bases.
        class ArenaRules final : public Engine::DataAssetOf<ArenaRules, GameModes::GameModeDefinition>,
                                 public BattleRules
        {
        };
        // A type of its own, although it adds nothing, because groups are keyed by the runtime
        // type of the definition.
        class SiegeRules final : public Engine::DataAssetOf<SiegeRules, GameModes::GameModeDefinition>,
                                 public BattleRules
        {
        };
        // No parent is keyed with this name in GroupSetup, so its groups test the fallback.
        class DuelRules final : public Engine::DataAssetOf<DuelRules, GameModes::GameModeDefinition>, public BattleRules
        {
        };
        // Leaves out the battle interface, so the cast in the grouping gives null and the event
        // adds no group.
        class ShopRules final : public Engine::DataAssetOf<ShopRules, GameModes::GameModeDefinition>
        {
        };

        // Makes an event whose definition is of the given rules type. The modifications are stored
        // only where the type has battle rules; for ShopRules the assignment isn't compiled and
        // the argument is ignored.
        template <typename TRules>
        std::shared_ptr<Scripts::Runtime::TimedEvents::TimedEventSetting> Event(
            std::vector<ModificationPtr> modifications)
        {
            auto rules = std::make_shared<TRules>();
            if constexpr (std::is_base_of_v<BattleRules, TRules>)
                rules->Modifications = std::move(modifications);
            auto event = std::make_shared<Scripts::Runtime::TimedEvents::TimedEventSetting>();
            event->GameDefinition = Engine::AssetLink<GameModes::GameModeDefinition>(rules);
            return event;
        }

        // An event made of the sub-events, in order.
        std::shared_ptr<Scripts::Runtime::TimedEvents::MultipleTimedEventSetting> Multiple(
            const std::vector<Engine::AssetLink<Scripts::Runtime::TimedEvents::TimedEventSetting>>& events)
        {
            // An empty link among the events is added like any other, which lets a test put a gap
            // in the middle of the mode.
            auto setting = std::make_shared<Scripts::Runtime::TimedEvents::MultipleTimedEventSetting>();
            for (const auto& event : events)
                setting->UnlockableEvents.push_back({event, {}});
            return setting;
        }

        // A group panel with three keyed parents (the first keyed for no definition) and a
        // compact view template.
        struct GroupSetup
        {
            MultiEventModificatorsGroupPanel* Panel = nullptr;
            Engine::SceneObject* First = nullptr;
            Engine::SceneObject* Arena = nullptr;
            Engine::SceneObject* Siege = nullptr;

            GroupSetup()
            {
                auto* object = Engine::SceneObject::Create("Groups");
                Panel = object->AddComponent<MultiEventModificatorsGroupPanel>();
                First = Engine::SceneObject::Create("First", object);
                Arena = Engine::SceneObject::Create("Arena", object);
                Siege = Engine::SceneObject::Create("Siege", object);
                // The keys are matched against the definition's simple type name, without its
                // namespace. The first entry matches nothing and so receives only groups that no
                // other parent names.
                Panel->Parents = {{"Nothing", Engine::ObjectRef<Engine::SceneObject>(First)},
                                  {"ArenaRules", Engine::ObjectRef<Engine::SceneObject>(Arena)},
                                  {"SiegeRules", Engine::ObjectRef<Engine::SceneObject>(Siege)}};
                Template = CompactSetup(Engine::SceneObject::CreateTemplate("Compact")).View;
                Panel->Prefab = Engine::ObjectRef<IconCombatModificationView>(Template);
            }

            // The captions of the compact views under a parent, in order.
            static std::vector<std::string> Under(Engine::SceneObject* parent)
            {
                std::vector<std::string> shown;
                // Destroyed children can still be listed until a later frame, so they are passed
                // over; otherwise replaced views would be counted along with the new ones.
                for (Engine::SceneObject* child : parent->Children())
                    if (!child->IsDestroyed())
                        if (auto* view = child->GetComponent<IconCombatModificationView>())
                            for (const auto& caption : view->Captions.Get()->Captions())
                                shown.push_back(caption);
                return shown;
            }

            IconCombatModificationView* Template = nullptr;
        };

        TEST(MultiEventModificatorsGroupPanel, EachNameIsShownOnceForItsFirstEventUnderItsDefinitionsParent)
        {
            Engine::Testing::HeadlessRuntime runtime;
            GroupSetup setup;
            // Frost and Haste come from the arena. The shop and the empty link give nothing, the
            // siege's second Frost is a repeated name and only its Gold counts, and the duel adds
            // Storm: 2 + 0 + 0 + 1 + 1 = 4 groups.
            const auto setting = Multiple({
                Event<ArenaRules>({Texts({"Frost"}, false, "Frost"), Texts({"Haste"}, true, "Haste")}),
                Event<ShopRules>({}),
                {},
                Event<SiegeRules>({Texts({"Frost again"}, false, "Frost"), Texts({"Gold"}, true, "Gold")}),
                Event<DuelRules>({Texts({"Storm"}, false, "Storm")}),
            });
            GameModes::MultipleEventGameMode mode(*setting);

            const auto groups = setup.Panel->GetModificationsGroups(mode);
            ASSERT_EQ(groups.size(), 4u);
            EXPECT_EQ(*groups[0].Key, typeid(ArenaRules));
            // Index 2 and not 1, since the arena's two modifications make two groups, each with
            // the same key.
            EXPECT_EQ(*groups[2].Key, typeid(SiegeRules));
            for (const auto& group : groups)
                EXPECT_EQ(group.Modifications->size(), 1u);

            // The task never suspends, so the views can be checked straight away without running a
            // frame.
            const Engine::Task<void> grouping = setup.Panel->Setup(mode);
            EXPECT_TRUE(grouping.IsCompleted()) << "the grouping has nothing to wait for";
            // Two groups with the same key share a parent and keep the order of their
            // modifications.
            EXPECT_EQ(GroupSetup::Under(setup.Arena), (std::vector<std::string>{"Frost", "Haste"}));
            // "Frost again" must not appear here, because its name was already taken by the
            // arena's Frost.
            EXPECT_EQ(GroupSetup::Under(setup.Siege), (std::vector<std::string>{"Gold"}));
            EXPECT_EQ(GroupSetup::Under(setup.First), (std::vector<std::string>{"Storm"}))
                << "a definition no parent names goes under the first parent";
            EXPECT_EQ(setup.Panel->Instances().size(), 4u);

            // A second set-up replaces the views made before.
            const auto later = Multiple({Event<SiegeRules>({Texts({"Gold"}, true, "Gold")})});
            GameModes::MultipleEventGameMode laterMode(*later);
            // Gold is shown again although the earlier set-up had it too, because the names taken
            // are remembered only within one grouping.
            setup.Panel->Setup(laterMode).Forget();
            // A frame lets the removal of the four earlier views finish before the parents are
            // read.
            runtime.RunFrames(1);
            EXPECT_TRUE(GroupSetup::Under(setup.Arena).empty());
            EXPECT_EQ(GroupSetup::Under(setup.Siege), (std::vector<std::string>{"Gold"}));
            EXPECT_EQ(setup.Panel->Instances().size(), 1u);
            // The enclosing namespaces are cut off, leaving the part that a parent's key is
            // compared with.
            EXPECT_EQ(MultiEventModificatorsGroupPanel::SimpleName(typeid(GameModes::MultipleEventGameMode)),
                      "MultipleEventGameMode");
        }

        TEST(MultiEventModificatorsGroupPanel, APanelWithoutParentsLogsAnErrorAndPlacesNothing)
        {
            Engine::Testing::HeadlessRuntime runtime;
            GroupSetup setup;
            // With no parents at all there is not even a first one to fall back on.
            setup.Panel->Parents.clear();
            const auto setting =
                Multiple({Event<ArenaRules>({Texts({"Frost"}, false, "Frost"), Texts({"Haste"}, true, "Haste")})});
            GameModes::MultipleEventGameMode mode(*setting);

            // Capturing starts only now, so lines logged while the scene was built are not
            // counted.
            Engine::Log::ScopedCapture capture;
            setup.Panel->Setup(mode).Forget();
            EXPECT_TRUE(setup.Panel->Instances().empty());
            int errors = 0;
            // Each matching line adds one, since the condition converts to 0 or 1.
            for (const auto& line : capture.Lines())
                errors += line.starts_with("error: ") && line.find("no parents") != std::string::npos;
            // Two groups, Frost and Haste, are waiting to be placed, yet the missing parents are
            // reported once and not per group.
            EXPECT_EQ(errors, 1);

            // Groups without modifiers are skipped, and so need no parent.
            Engine::Log::ScopedCapture quiet;
            // A null list and an empty one are both tried. The parents are still missing, so
            // silence shows that such groups are skipped before a parent is looked for.
            setup.Panel->Setup(
                {{&typeid(ArenaRules), nullptr},
                 {&typeid(SiegeRules), std::make_shared<const MultiEventModificatorsGroupPanel::ModificationList>()}});
            EXPECT_TRUE(quiet.Lines().empty());
        }
    } // namespace
} // namespace ModifierViewsTests

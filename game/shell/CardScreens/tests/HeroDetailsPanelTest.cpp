/*
 * Moves one details panel through an owned hero, a battle's hero and no hero, and reads the stacks
 * in its army panel after each step. Both heroes use one definition, so the difference that
 * matters is the stack type their armies hold. A click handler records the hero it is given, which
 * ties a click to the hero set last.
 */
#include "game/CardScreens/HeroDetailsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Scripts::Runtime::CardScreens::HeroDetailsPanel;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // A battle's hero: its army holds plain stacks, not card stacks.
    class PlainHero final
        : public Core::Players::BasePlayerHero<Scripts::Runtime::Units::UnitStack, Scripts::Runtime::Units::UnitArmy>
    {
    public:
        bool IsMaxLevel() const override { return false; }
    };

    // One helper serves both stack types, so an owned army and a battle's army get stacks built in
    // the same way and differ in type alone.
    template <typename S> std::shared_ptr<S> Stack(const char* unit)
    {
        auto stack = std::make_shared<S>();
        stack->SetUnitTemplate(std::make_shared<Scripts::Runtime::Units::UnitTemplate>(unit));
        stack->SetCount(3);
        return stack;
    }

    TEST(HeroDetailsPanelTest, ShowsTheArmyOfAnOwnedHeroAndOfABattlesHeroAndNoneWithoutAHero)
    {
        // Declared first because locals are destroyed in reverse order: the runtime outlives the
        // heroes, stacks and click log declared below it.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* root = Engine::SceneObject::Create("Details");
        auto* panel = root->AddComponent<HeroDetailsPanel>();
        panel->HeroArmy =
            Engine::SceneObject::Create("Army", root)->AddComponent<Scripts::Runtime::Screens::ArmyPanel>();
        panel->HeroHeader = root->AddComponent<Scripts::Runtime::Screens::FractionHeroHeader>();

        auto definition = std::make_shared<Core::Players::Hero>();
        definition->SetId(7);
        auto owned = Scripts::Cards::CardsPlayerHero::Create(definition, 1, 1);
        const auto cardStack = Stack<Scripts::Runtime::Units::CardUnitStack>("Archer");
        owned->Units->Army().push_back(cardStack);
        PlainHero battle;
        battle.SetHero(definition);
        const auto first = Stack<Scripts::Runtime::Units::UnitStack>("Peasant");
        const auto second = Stack<Scripts::Runtime::Units::UnitStack>("Knight");
        battle.Units->Army() = {first, second};

        std::vector<Core::IPlayerHero*> clicked;
        panel->OnClick.Add(Engine::Event<HeroDetailsPanel*, Core::IPlayerHero*>::Handler(
            [&clicked](HeroDetailsPanel*, Core::IPlayerHero* hero) { clicked.push_back(hero); }));

        panel->SetHero(owned.get());
        EXPECT_EQ(panel->HeroArmy->Stacks(), (std::vector<Scripts::Runtime::Screens::ArmyPanel::Stack>{cardStack}));
        EXPECT_EQ(panel->HeroHeader->Hero(), owned.get());

        panel->SetHero(&battle);
        EXPECT_EQ(panel->HeroArmy->Stacks(), (std::vector<Scripts::Runtime::Screens::ArmyPanel::Stack>{first, second}))
            << "a plain army is shown too";
        // The single click of the test falls while the battle's hero is set. The log read at the
        // end must therefore hold one entry, `&battle`; a click raised by a change of hero would
        // add another.
        panel->Click();

        panel->SetHero(nullptr);
        EXPECT_TRUE(panel->HeroArmy->Stacks().empty());
        EXPECT_EQ(clicked, (std::vector<Core::IPlayerHero*>{&battle}));
    }
} // namespace

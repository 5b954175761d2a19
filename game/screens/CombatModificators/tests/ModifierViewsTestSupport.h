/*
 * Builds fake modifications and a fully wired CombatModificatorView for tests of the modifier
 * views. A fake logs the context's replacement-graphics flag when it is asked to fill the context,
 * then adds its text, so a test can compare what the view asked for with what it displays.
 * ViewSetup creates the scene objects first, then hands references to them to the view, and keeps
 * raw pointers to the same parts so that assertions can reach them directly.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Presentation/CombatModificatorViewContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ModifierViewsTests
{
    using Scripts::Runtime::Presentation::CombatModificatorViewContext;
    using Scripts::Runtime::Presentation::PanelPlacement;
    using Scripts::UI::CombatModificators::CombatModificatorView;
    using SpritePtr = std::shared_ptr<Engine::Render::Sprite>;

    // A modification that fills the context as told and remembers what it was asked.
    class FakeModification : public External_Assets::HexCombat::Scripts::Core::ICombatModification
    {
    public:
        std::string ModificationName = "Fake";
        bool IsBonus = true;
        // May stay empty: the request is then still logged, but the context is left as it came.
        std::function<void(CombatModificatorViewContext&)> Fill;
        // One entry per FillViewContext call, in call order, so its size also tells how often the
        // modification was asked.
        std::vector<bool> AskedForReplacement;

        std::string Name() const override { return ModificationName; }
        bool Bonus() const override { return IsBonus; }
        void FillViewContext(CombatModificatorViewContext& context) override
        {
            // Logged before Fill runs, so the entry holds the flag as the caller set it, whatever
            // Fill then does to the context.
            AskedForReplacement.push_back(context.UseReplacementGraphics());
            if (Fill)
                Fill(context);
        }
    };

    // Makes a modification that adds the given texts in order, one WithText call for each; an
    // empty list adds nothing. The result is shared, so a test can keep its pointer and read
    // AskedForReplacement after handing it to a view.
    inline std::shared_ptr<FakeModification> Texts(std::vector<std::string> texts, bool bonus = true,
                                                   std::string name = "Fake")
    {
        auto modification = std::make_shared<FakeModification>();
        modification->ModificationName = std::move(name);
        modification->IsBonus = bonus;
        // The texts are captured by copy because the lambda runs later, when the parameter no
        // longer exists.
        modification->Fill = [texts](CombatModificatorViewContext& context)
        {
            for (const auto& text : texts)
                context.WithText(text);
        };
        return modification;
    }

    // A unit-buff modifier of a derived class, which only tells what it was asked.
    class FakeUnitBuff final : public External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator
    {
    public:
        std::vector<bool> AskedForReplacement;

        void FillViewContext(CombatModificatorViewContext& context) override
        {
            AskedForReplacement.push_back(context.UseReplacementGraphics());
            // The wording depends on the flag: "+2" when graphics replace the words, "+2 attack"
            // otherwise. The text on screen therefore shows which form was requested.
            context.WithText(context.UseReplacementGraphics() ? "+2" : "+2 attack");
        }
    };

    // A full view as a designer builds it: the icon areas, the text, an overlay area with two
    // children, a tinted image and a tinted text, and an icon template at scale 2.
    struct ViewSetup
    {
        // These pointers own nothing, and there is no destructor that removes the objects. A
        // temporary ViewSetup can therefore be used just to build a view and pass on its View
        // pointer.
        CombatModificatorView* View = nullptr;
        // Becomes the view's GraphicVisuals area, while End becomes its
        // TextReplacementGraphicVisuals area.
        Engine::SceneObject* Begin = nullptr;
        Engine::SceneObject* End = nullptr;
        Engine::SceneObject* Overlays = nullptr;
        Engine::UI::Text* Description = nullptr;
        Engine::UI::Image* Frame = nullptr;
        Engine::UI::Text* Title = nullptr;
        Engine::UI::Image* IconTemplate = nullptr;

        static constexpr Engine::Color Positive{0, 1, 0, 1};
        static constexpr Engine::Color Negative{1, 0, 0, 1};

        // Builds the view under the given parent. Passing a template as the parent makes the view
        // part of that template, which lets it serve as a panel's prefab.
        explicit ViewSetup(Engine::SceneObject* parent = nullptr)
        {
            auto* object = Engine::SceneObject::Create("Modifier", parent);
            View = object->AddComponent<CombatModificatorView>();
            Begin = Engine::SceneObject::Create("Icons", object);
            End = Engine::SceneObject::Create("TextIcons", object);
            Overlays = Engine::SceneObject::Create("Overlays", object);
            Engine::SceneObject::Create("Glow", Overlays);
            Engine::SceneObject::Create("Badge", Overlays);
            Description = Engine::SceneObject::Create("Description", object)->AddComponent<Engine::UI::Text>();
            Frame = Engine::SceneObject::Create("Frame", object)->AddComponent<Engine::UI::Image>();
            Title = Engine::SceneObject::Create("Title", object)->AddComponent<Engine::UI::Text>();
            // The icon template is created apart from the view's object, so Icons() does not count
            // it in either area. Its scale differs from 1, which makes it possible to tell whether
            // a copied icon kept the template's scale.
            auto* icon = Engine::SceneObject::CreateTemplate("Icon");
            icon->GetTransform()->SetLocalScale({2, 2, 2});
            IconTemplate = icon->AddComponent<Engine::UI::Image>();

            View->GraphicVisuals = Engine::ObjectRef<Engine::SceneObject>(Begin);
            View->TextReplacementGraphicVisuals = Engine::ObjectRef<Engine::SceneObject>(End);
            View->Overlays = Engine::ObjectRef<Engine::SceneObject>(Overlays);
            View->Description = Engine::ObjectRef<Engine::UI::Text>(Description);
            View->ModificationIcon = Engine::ObjectRef<Engine::UI::Image>(IconTemplate);
            // The entries take the owning scene objects, not the components, so one entry leads to
            // an image and the other to a text.
            View->ColoriseObjects = {Scripts::UI::ColoredObject(Frame->Owner()),
                                     Scripts::UI::ColoredObject(Title->Owner())};
            View->PositiveColor = Positive;
            View->NegativeColor = Negative;
        }

        // The icons under an area that are not on their way out, in order.
        static std::vector<Engine::UI::Image*> Icons(Engine::SceneObject* area)
        {
            std::vector<Engine::UI::Image*> icons;
            // A destroyed child can still be listed by its parent, so it is filtered out here.
            // Children without an image are skipped too, so a position in the result need not
            // match the sibling index.
            for (Engine::SceneObject* child : area->Children())
                if (!child->IsDestroyed())
                    if (auto* image = child->GetComponent<Engine::UI::Image>())
                        icons.push_back(image);
            return icons;
        }
    };
} // namespace ModifierViewsTests

// An animator placed by a scene document: its controller by address and its
// speed.
#include "engine/assets/AnimatorDocument.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using ::testing::HasSubstr;

namespace
{
    // An object that exists in the catalogue but is no animator controller, for the row where the
    // address is found and the type is wrong.
    class Plain : public Engine::Object
    {
    public:
        Plain() : Object("Plain") {}
    };
} // namespace

TEST(AnimatorDocument, AnAnimatorTakesItsControllerAndSpeedOrFailsNamingTheEntry)
{
    Engine::Testing::HeadlessRuntime runtime;
    // The registry is shared static state, so it is reset before the animator component is
    // registered and again at the end.
    Engine::Reflect::TypeRegistry::Reset();
    Engine::RegisterAnimatorComponent();
    const auto walker =
        Engine::AnimatorController::FromJson(R"({ "clips": { "walk": { "length": 1 } } })", "DocumentWalker");
    // Both addresses are added in code, so the rows need no content files.
    Engine::Catalog::Current().Add("animators/DocumentWalker", walker);
    Engine::Catalog::Current().Add("assets/DocumentNotAnimator", std::make_shared<Plain>());

    struct Case
    {
        const char* Fields;
        bool Controlled;
        // Compared for rows that build; in the failing rows it is filler.
        float Speed;
        const char* Error; // null: builds
    };
    const Case cases[] = {
        {R"("controller": "animators/DocumentWalker", "speed": 0.5)", true, 0.5f, nullptr},
        {R"("controller": "animators/DocumentWalker")", true, 1.0f, nullptr},
        {R"("speed": 0)", false, 0.0f, nullptr},
        {R"("controller": "animators/DocumentMissing")", false, 0,
         "controller: 'animators/DocumentMissing' cannot be loaded"},
        {R"("controller": "assets/DocumentNotAnimator")", false, 0,
         "controller: 'assets/DocumentNotAnimator' is no animator controller"},
        {R"("speed": -1)", false, 0, "speed is 0 or more"},
        {R"("speed": "fast")", false, 0, "speed"},
    };
    // Numbers the scenes so that their names differ, from Animated1 to Animated7.
    int scenes = 0;
    for (const Case& c : cases)
    {
        // The fields are spliced in behind the type, so the third row becomes { "$type":
        // "Animator", "speed": 0 }. A row must therefore hold at least one field and no trailing
        // comma.
        const std::string text =
            std::string(R"({ "objects": [ { "name": "Hero", "components": [ { "$type": "Animator", )") + c.Fields +
            " } ] } ] }";
        Engine::Scene* scene = runtime->Scenes().CreateScene("Animated" + std::to_string(++scenes));
        try
        {
            Engine::SceneDocument::Parse(text, "scenes/Animated").Build(*scene);
            // Getting here means that Build did not throw, so a row that expects an error fails at
            // this point.
            ASSERT_EQ(c.Error, nullptr) << c.Fields << " built";
            auto* animator = scene->GetRootObjects()[0]->GetComponent<Engine::Animator>();
            ASSERT_NE(animator, nullptr) << c.Fields;
            // A row without a controller still builds and has none; a row without a speed gets 1.
            EXPECT_EQ(animator->Controller(), c.Controlled ? walker : nullptr) << c.Fields;
            EXPECT_FLOAT_EQ(animator->speed, c.Speed) << c.Fields;
        }
        catch (const Engine::SceneDocumentError& error)
        {
            // The reverse check: a row that should build must not end up here.
            ASSERT_NE(c.Error, nullptr) << c.Fields << ": " << error.what();
            // Matched as a part of the message, because the text must also name the object, as the
            // next check shows.
            EXPECT_THAT(error.what(), HasSubstr(c.Error)) << c.Fields;
            EXPECT_THAT(error.what(), HasSubstr("'Hero'")) << "the entry is named";
        }
    }
    Engine::Reflect::TypeRegistry::Reset();
}

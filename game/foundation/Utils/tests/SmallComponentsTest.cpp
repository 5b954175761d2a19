#include "game/Utils/AuthoringAttributes.h"
#include "game/Utils/DynamicMaterialGroupHandler.h"
#include "game/Utils/Filler.h"
#include "game/Utils/NestedComponent.h"
#include "game/Utils/ParticleAnimationController.h"
#include "game/Utils/UIExtensions.h"
#include "game/Utils/VeyraActionToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>

using namespace Scripts::Runtime::Utils;

namespace
{
    class SmallComponentsTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;

        static Engine::UI::Image* UiImage(const char* name)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->AddComponent<Engine::UI::LayoutRect>();
            return object->AddComponent<Engine::UI::Image>();
        }
    };
} // namespace

TEST_F(SmallComponentsTest, AnAnchorBarMovesOnlyTheRightAnchorUnclamped)
{
    Engine::UI::Image* image = UiImage("Bar");
    auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(image->Owner()->GetTransform());
    rect->SetAnchorMax({1.0f, 0.8f});
    auto* filler = Engine::SceneObject::Create("Progress")->AddComponent<AnchorFiller>();
    filler->m_FillerImage = image;

    filler->fillAmount = 0.25f;
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.8f);

    filler->fillAmount = 1.5f;
    filler->UpdateFill();
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.5f);

    // Without an image there is nothing to fill.
    Engine::SceneObject::Create("Empty")->AddComponent<AnchorFiller>()->UpdateFill();
}

TEST_F(SmallComponentsTest, ARadialBarFillsBetweenItsCutoutsClamped)
{
    Engine::UI::Image* image = UiImage("Ring");
    auto* filler = Engine::SceneObject::Create("Ring bar")->AddComponent<RadialFiller>();
    filler->m_FillerImage = image;
    filler->FillCutout = {0.1f, 0.9f};
    struct Case
    {
        float fill;
        float expected;
    };
    for (const Case& c : {Case{0.0f, 0.1f}, Case{0.5f, 0.5f}, Case{1.7f, 0.9f}, Case{-3.0f, 0.1f}})
    {
        filler->fillAmount = c.fill;
        runtime.RunFrames(1);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.expected) << c.fill;
    }
}

TEST_F(SmallComponentsTest, ParticlesFollowRunAndStayStoppedWhileItIsOff)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* particles = object->AddComponent<Engine::Render::ParticleSystem>();
    auto* child = Engine::SceneObject::Create("Sparks child", object)->AddComponent<Engine::Render::ParticleSystem>();
    particles->Stop(true);
    auto* controller = object->AddComponent<ParticleAnimationController>();

    controller->Run = true;
    runtime.RunFrames(1);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());

    controller->Run = false;
    for (int frame = 0; frame < 3; ++frame)
    {
        runtime.RunFrames(1);
        EXPECT_FALSE(particles->IsPlaying()) << frame;
        EXPECT_FALSE(child->IsPlaying()) << frame;
    }
}

TEST_F(SmallComponentsTest, TheToggleFiresOnItsFirstValueAndOnEveryChange)
{
    auto* toggle = Engine::SceneObject::Create("Toggle")->AddComponent<VeyraActionToggle>();
    std::string fired;
    toggle->OnToggleTrue.AddListener([&] { fired += "T"; });
    toggle->OnToggleFalse.AddListener([&] { fired += "F"; });

    for (bool value : {false, false, true, true, false})
        toggle->SetValue(value);
    EXPECT_EQ(fired, "FTF");
    EXPECT_EQ(toggle->Value(), false);

    // Without listeners nothing breaks.
    Engine::SceneObject::Create("Bare")->AddComponent<VeyraActionToggle>()->SetValue(true);
}

TEST_F(SmallComponentsTest, SafeSettersSkipMissingElementsAndShowNoValueAsEmpty)
{
    auto* label = Engine::SceneObject::Create("Label")->AddComponent<Engine::UI::Text>();
    label->SetText("old");
    UIExtensions::SetTextSafe(label, std::nullopt);
    EXPECT_EQ(label->GetText(), "");
    UIExtensions::SetTextSafe(label, std::string("12"));
    EXPECT_EQ(label->GetText(), "12");

    const Engine::Color red{1, 0, 0, 1};
    UIExtensions::SetColorSafe(label, red);
    EXPECT_EQ(label->GetColor(), red);

    UIExtensions::SetTextSafe(nullptr, std::string("x"));
    UIExtensions::SetColorSafe(nullptr, red);
    UIExtensions::SetSpriteSafe(nullptr, nullptr);

    const auto kept = label->shared_from_this(); // a destroyed label still answers
    Engine::Destroy(label->Owner());
    runtime.RunFrames(1);
    ASSERT_TRUE(label->IsDestroyed());
    UIExtensions::SetTextSafe(label, std::string("late"));
    EXPECT_EQ(label->GetText(), "12");
}

TEST_F(SmallComponentsTest, ANestedHolderTakesTheFirstComponentBelowItOnlyWhenEmpty)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Buy");
    auto* holder = root->AddComponent<NestedButton>();
    Engine::SceneObject* inner = Engine::SceneObject::Create("Inner", root);
    auto* first = Engine::SceneObject::Create("Button", inner)->AddComponent<Engine::UI::Button>();
    Engine::SceneObject::Create("Other", root)->AddComponent<Engine::UI::Button>();

    holder->OnValidate();
    EXPECT_EQ(holder->Component.Get(), first);
    EXPECT_EQ(holder->Root(), root);

    auto* chosen = Engine::SceneObject::Create("Chosen", root)->AddComponent<Engine::UI::Button>();
    holder->Component = chosen;
    holder->OnValidate();
    EXPECT_EQ(holder->Component.Get(), chosen);

    const IdentificableReference<int> reference(42);
    EXPECT_EQ(reference.Id(), 42);
    const SelectableString picked{"Archer"};
    const std::string& asText = picked;
    EXPECT_EQ(asText, "Archer");
}

TEST_F(SmallComponentsTest, TheMaterialGroupSetsTheBaseValuesOfEveryMember)
{
    using Material = DynamicMaterialGroupHandler::Material;
    auto makeMaterial = [](const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::Render::SpriteRenderer>();
        return object->AddComponent<Material>();
    };
    Material* a = makeMaterial("A");
    Material* b = makeMaterial("B");
    auto* group = Engine::SceneObject::Create("Card")->AddComponent<DynamicMaterialGroupHandler>();
    group->MaterialComponents = {a, nullptr, b};

    group->SetSaturation(-1.0f);
    group->SetContrast(0.5f);
    group->SetAlpha(0.25f);
    for (Material* material : {a, b})
    {
        EXPECT_FLOAT_EQ(material->Saturation, -1.0f);
        EXPECT_FLOAT_EQ(material->OffsetSaturation(), 0.0f);
        EXPECT_FLOAT_EQ(material->Contrast, 0.5f);
        EXPECT_FLOAT_EQ(material->Color.a, 0.25f);
    }
}

#include "VisualsFixture.h"

#include "framework/Visuals/RendererWrapper.h"
#include "framework/Visuals/RendererWrapperGroup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Korvel::Framework::Visuals;
using Korvel::Framework::Visuals::DynamicMaterial::Material::Core::RendererWrapperGroup;

namespace
{
    class RendererWrapperTest : public VisualsFixture
    {
    protected:
        static SceneObject* UiObject(const char* name, SceneObject* parent = nullptr)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            object->AddComponent<UI::LayoutRect>();
            return object;
        }
    };
} // namespace

TEST_F(RendererWrapperTest, AnImageComesFirstButAlphaLivesOnTheSpriteRenderer)
{
    SceneObject* object = UiObject("Both");
    auto* renderer = object->AddComponent<Render::SpriteRenderer>();
    auto* image = object->AddComponent<UI::Image>();
    RendererWrapper wrapper;
    wrapper.SetGameObject(object);
    auto material = Render::Material::Create("Sprites/Default");

    wrapper.SetColor(Color(1, 0, 0, 1));
    wrapper.SetMaterial(material);
    wrapper.SetAlpha(0.25f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(image->GetMaterial(), material);
    EXPECT_EQ(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetColor(), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(wrapper.GetAlpha(), 0.25f);

    RendererWrapper sprite;
    sprite.SetGameObject(SceneObject::Create("Sprite"));
    EXPECT_FALSE(sprite.IsRendererSupport());
    EXPECT_EQ(sprite.GetColor(), Color::White());
    EXPECT_EQ(sprite.GetAlpha(), 0.0f);
    // Given a renderer later, the wrapper finds it when initialised again.
    auto* late = sprite.GetGameObject()->AddComponent<Render::SpriteRenderer>();
    EXPECT_TRUE(sprite.Inicialize());
    late->SetSharedMaterial(material);
    sprite.SetMaterialDefault();
    EXPECT_EQ(late->GetSharedMaterial(), Shared().ALPHA);
    sprite.SetTextureOffset({0.5f, 0});
    EXPECT_EQ(Shared().ALPHA->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
}

TEST_F(RendererWrapperTest, UvRectanglesOfWholeAndPackedSprites)
{
    auto atlas = std::make_shared<Render::Texture2D>(256, 256);
    auto packed = Render::Sprite::Create(atlas, Render::RectF{64, 0, 64, 32});
    packed->SetPacked(true);
    auto whole = Render::Sprite::Create(atlas);
    auto part = Render::Sprite::Create(atlas, Render::RectF{0, 0, 128, 256});

    EXPECT_FALSE(TextureHelper::IsSubtexture(whole.get()));
    EXPECT_TRUE(TextureHelper::IsSubtexture(part.get()));
    EXPECT_FALSE(TextureHelper::IsSubtexture(Render::Sprite::CreatePlaceholder("p", 10, 10).get()));
    EXPECT_EQ(TextureHelper::GetTextureCoords(whole.get()), (Vector4{0, 0, 1, 1}));
    EXPECT_EQ(TextureHelper::GetTextureCoords(packed.get()), (Vector4{0.25f, 0, 0.25f, 0.125f}));

    SceneObject* object = UiObject("Raw");
    auto* raw = object->AddComponent<UI::RawImage>();
    RendererWrapper wrapper;
    wrapper.SetGameObject(object);
    wrapper.SetSprite(packed);
    EXPECT_EQ(raw->GetTexture(), atlas);
    // None is ignored on a raw image.
    wrapper.SetSprite(nullptr);
    EXPECT_EQ(raw->GetTexture(), atlas);
    EXPECT_EQ(wrapper.GetTextureCoords(), (Vector4{0, 0, 1, 1}));
    EXPECT_EQ(wrapper.GetSprite(), nullptr);
}

TEST_F(RendererWrapperTest, AGroupTintsEveryRendererAndPutsMaterialsOnImagesOnly)
{
    SceneObject* panel = UiObject("Panel");
    auto* own = panel->AddComponent<UI::Image>();
    auto* text = UiObject("Label", panel)->AddComponent<UI::Text>();
    text->SetColor(Color(0, 0, 1, 1));
    auto* child = UiObject("Icon", panel)->AddComponent<UI::Image>();
    child->SetColor(Color(0, 1, 0, 1));
    SceneObject* skipped = UiObject("Skipped", panel);
    auto* skippedImage = skipped->AddComponent<UI::Image>();

    RendererWrapperGroup group;
    group.SetIgnoreListGameObjects({ObjectRef<SceneObject>(skipped)});
    group.SetGameObject(panel);
    // The panel's own image first, although texts are collected first.
    ASSERT_FALSE(group.Renderers().empty());
    EXPECT_EQ(group.Renderers().front().Image.Get(), own);

    auto material = Render::Material::Create("Sprites/Default");
    group.SetColor(Color(1, 0, 0, 1));
    group.SetMaterial(material);
    EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(child->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(text->GetMaterial(), nullptr);
    EXPECT_EQ(child->GetMaterial(), material);
    EXPECT_EQ(skippedImage->GetMaterial(), nullptr);
    EXPECT_EQ(skippedImage->GetColor(), Color::White());
    EXPECT_EQ(group.GetMaterial(), material);

    group.SetMaterialDefault();
    EXPECT_EQ(text->GetColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(child->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(child->GetMaterial(), nullptr);

    // The signature changes with the colour.
    const std::string before = group.GetHasCodeWraper();
    group.SetColor(Color(0.5f, 0, 0, 1));
    EXPECT_NE(group.GetHasCodeWraper(), before);
}

TEST_F(RendererWrapperTest, CountChildrenCountsAndLogsEveryDescendant)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject::Create("A1", a);
    SceneObject::Create("B", root);
    Log::ScopedCapture capture;
    EXPECT_EQ(TextureHelper::CountChildren(root), 3);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"Child: A", "Child: A1", "Child: B"}));
    EXPECT_EQ(TextureHelper::CountChildren(nullptr), 0);
}

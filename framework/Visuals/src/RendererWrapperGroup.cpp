/*
 * Drives many visual components as if they were one. SetGameObject leads to Inicialize, which
 * collects texts, images, raw images and sprite renderers into a list of pairs, each with the
 * colour it had at that moment. Setters walk the whole list, while getters answer from the front
 * pair, which is why the object's own component is moved there. The ignore list is read during
 * Inicialize, so it has to be set before SetGameObject or be followed by another Inicialize.
 */
#include "framework/Visuals/RendererWrapperGroup.h"

#include "framework/Extensions/ObjectExtensions.h"
#include "framework/Visuals/ColorHash.h"
#include "framework/Visuals/SharedMaterial.h"

#include <algorithm>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    namespace ObjectExtensions = Korvel::Framework::Core::Extensions::ObjectExtensions;

    namespace
    {
        // The graphic a pair acts on: the first present of image, text, raw image (a sprite
        // renderer is not a graphic and is handled beside it).
        Engine::UI::Graphic* GraphicOf(const RendererWrapperGroup::RendererPair& pair)
        {
            if (auto* image = pair.Image.Get())
                return image;
            if (auto* text = pair.Text.Get())
                return text;
            // Returning null here sends callers on to their sprite renderer branch, so a sprite
            // renderer outranks a raw image. Pairs built by Inicialize hold one component each, so
            // for them the order decides nothing.
            if (pair.SpriteRenderer.Get() != nullptr)
                return nullptr;
            return pair.RawImage.Get();
        }

        void SetColorOf(const RendererWrapperGroup::RendererPair& pair, Engine::Color color)
        {
            if (auto* graphic = GraphicOf(pair))
                graphic->SetColor(color);
            else if (auto* renderer = pair.SpriteRenderer.Get())
                renderer->SetColor(color);
        }

        // White is the answer when none of the pair's references resolves, for example in a pair
        // whose references were left empty.
        Engine::Color ColorOf(const RendererWrapperGroup::RendererPair& pair)
        {
            if (auto* graphic = GraphicOf(pair))
                return graphic->GetColor();
            if (auto* renderer = pair.SpriteRenderer.Get())
                return renderer->GetColor();
            return Engine::Color::White();
        }

        // An object named Icon with instance id 7 becomes "Icon#7". Null becomes an empty string,
        // so the parts of a key can be joined without checks.
        std::string Text(const Engine::Object* object)
        {
            return object != nullptr ? object->Name() + "#" + std::to_string(object->InstanceId()) : std::string();
        }
    } // namespace

    // Null means that no reference resolves. Inicialize relies on this to match pairs with the
    // root object and with the ignore list.
    Engine::SceneObject* RendererWrapperGroup::RendererPair::Object() const
    {
        if (auto* image = Image.Get())
            return image->Owner();
        if (auto* text = Text.Get())
            return text->Owner();
        if (auto* renderer = SpriteRenderer.Get())
            return renderer->Owner();
        if (auto* raw = RawImage.Get())
            return raw->Owner();
        return nullptr;
    }

    void RendererWrapperGroup::SetGameObject(Engine::SceneObject* gameObject)
    {
        m_GameObject = Engine::ObjectRef<Engine::SceneObject>(gameObject);
        Inicialize();
    }

    // Just stores the list; pairs already collected are not filtered until Inicialize runs again.
    void RendererWrapperGroup::SetIgnoreListGameObjects(std::vector<Engine::ObjectRef<Engine::SceneObject>> list)
    {
        m_IgnoringGameObjects = std::move(list);
    }

    bool RendererWrapperGroup::Inicialize()
    {
        // Cleared before the null check, so a missing object leaves an empty group, for which
        // GetColor gives white and GetMaterial gives null.
        m_Renderes.clear();
        Engine::SceneObject* gameObject = m_GameObject.Get();
        if (gameObject == nullptr)
            return false;
        // The colour is sampled now and becomes what Default restores later. Running this again
        // after SetColor therefore makes the changed colour the new default.
        for (auto* text : ObjectExtensions::GetComponentsWithChildren<Engine::UI::Text>(gameObject))
            m_Renderes.push_back({text->GetColor(), Engine::ObjectRef<Engine::UI::Text>(text), {}, {}, {}});
        for (auto* image : ObjectExtensions::GetComponentsWithChildren<Engine::UI::Image>(gameObject))
            m_Renderes.push_back({image->GetColor(), {}, Engine::ObjectRef<Engine::UI::Image>(image), {}, {}});
        for (auto* raw : ObjectExtensions::GetComponentsWithChildren<Engine::UI::RawImage>(gameObject))
            m_Renderes.push_back({raw->GetColor(), {}, {}, Engine::ObjectRef<Engine::UI::RawImage>(raw), {}});
        for (auto* sprite : ObjectExtensions::GetComponentsWithChildren<Engine::Render::SpriteRenderer>(gameObject))
            m_Renderes.push_back(
                {sprite->GetColor(), {}, {}, {}, Engine::ObjectRef<Engine::Render::SpriteRenderer>(sprite)});

        // The first match wins, and texts were collected first: a root with both a text and an
        // image is represented by its text.
        const auto own = std::find_if(m_Renderes.begin(), m_Renderes.end(),
                                      [&](const RendererPair& pair) { return pair.Object() == gameObject; });
        // A swap, not a shift: child texts A and B followed by the root's image C go from A, B, C
        // to C, B, A.
        if (own != m_Renderes.end())
            std::iter_swap(m_Renderes.begin(), own);

        // Walking backwards keeps the remaining indices valid, since an erase moves just the later
        // elements, which were already checked. The test decrements before the body, so the
        // unsigned index stops after 0.
        for (size_t i = m_Renderes.size(); i-- > 0;)
        {
            Engine::SceneObject* owner = m_Renderes[i].Object();
            // The null test keeps an entry that no longer resolves from matching a pair whose
            // owner is also null.
            const bool ignored =
                std::any_of(m_IgnoringGameObjects.begin(), m_IgnoringGameObjects.end(),
                            [&](const auto& entry) { return entry.Get() != nullptr && entry.Get() == owner; });
            if (!ignored)
                continue;
            // Must come before the erase: once out of the list, the component is no longer reached
            // by the group and would keep the look last given to it.
            Default(m_Renderes[i]);
            m_Renderes.erase(m_Renderes.begin() + static_cast<ptrdiff_t>(i));
        }
        return false;
    }

    // Resets material and colour together. Texts are included here although SetMaterial skips
    // them.
    void RendererWrapperGroup::Default(RendererPair& pair)
    {
        if (auto* image = pair.Image.Get())
            image->SetMaterial(nullptr);
        else if (auto* text = pair.Text.Get())
            text->SetMaterial(nullptr);
        else if (auto* renderer = pair.SpriteRenderer.Get())
            renderer->SetSharedMaterial(SharedMaterial::Instance().ALPHA);
        else if (auto* raw = pair.RawImage.Get())
            raw->SetMaterial(nullptr);
        SetColorOf(pair, pair.DefaultColor);
    }

    void RendererWrapperGroup::SetColor(Engine::Color color)
    {
        for (auto& pair : m_Renderes)
            SetColorOf(pair, color);
    }

    // Each pair keeps its own red, green and blue; just the alpha becomes common.
    void RendererWrapperGroup::SetAlpha(float alpha)
    {
        for (auto& pair : m_Renderes)
            SetColorOf(pair, ColorOf(pair).WithAlpha(alpha));
    }

    // The pointer is copied in the loop, not moved, because later pairs need it too.
    void RendererWrapperGroup::SetMaterial(MaterialPtr material)
    {
        for (auto& pair : m_Renderes)
        {
            // Texts take no material.
            if (pair.Image.Get() == nullptr && pair.Text.Get() != nullptr)
                continue;
            if (auto* graphic = GraphicOf(pair))
                graphic->SetMaterial(material);
            else if (auto* renderer = pair.SpriteRenderer.Get())
                renderer->SetSharedMaterial(material);
        }
    }

    Engine::Color RendererWrapperGroup::GetColor() const
    {
        if (m_Renderes.empty())
            return Engine::Color::White();
        return ColorOf(m_Renderes.front());
    }

    // When the front pair is a text, this is the text's own material, which SetMaterial does not
    // replace.
    IRendererWrapper::MaterialPtr RendererWrapperGroup::GetMaterial() const
    {
        if (m_Renderes.empty())
            return nullptr;
        const RendererPair& pair = m_Renderes.front();
        if (auto* graphic = GraphicOf(pair))
            return graphic->GetMaterial();
        if (auto* renderer = pair.SpriteRenderer.Get())
            return renderer->GetSharedMaterial();
        return nullptr;
    }

    // Also puts back the colours sampled by Inicialize, because Default restores both. The pairs
    // stay in the group.
    void RendererWrapperGroup::SetMaterialDefault()
    {
        for (auto& pair : m_Renderes)
            Default(pair);
    }

    std::string RendererWrapperGroup::GetHasCodeWraper() const
    {
        const MaterialPtr material = GetMaterial();
        std::string code = material ? material->ToString() : std::string();
        code += ToHtmlStringRGBAFast(GetColor());
        code += ":";
        if (m_Renderes.empty())
            code += "null";
        else
        {
            const auto& first = m_Renderes.front();
            // References that don't resolve add nothing. A front image "Icon#7" in a group of 3
            // gives "nullIcon#73" after the colon, where the last digit is the count; an empty
            // group gives "null0".
            code += "null" + Text(first.Image.Get()) + Text(first.SpriteRenderer.Get()) + Text(first.RawImage.Get()) +
                    Text(first.Text.Get());
        }
        return code + std::to_string(m_Renderes.size());
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::UI::CombatModificators
{
    class CombatModificatorView;
}

namespace Scripts::Runtime::Presentation
{
    using Scripts::UI::CombatModificators::CombatModificatorView;

    enum class PanelPlacement : int32_t
    {
        Begin = 0,
        End = 1,
    };

    // What a screen draws for one combat modifier: texts, sprites before and after them, and a
    // callback run when the view renders. Filled by the modifier itself.
    class CombatModificatorViewContext
    {
    public:
        using RenderCallback = std::function<void(CombatModificatorView&)>;

        explicit CombatModificatorViewContext(bool useReplacementGraphics)
            : m_UseReplacementGraphics(useReplacementGraphics)
        {
        }

        // Short captions and buff icons in place of full captions.
        bool UseReplacementGraphics() const { return m_UseReplacementGraphics; }

        CombatModificatorViewContext& WithText(std::string text)
        {
            Texts.push_back(std::move(text));
            return *this;
        }
        CombatModificatorViewContext& WithSprite(std::shared_ptr<Engine::Render::Sprite> sprite,
                                                 PanelPlacement placement)
        {
            Sprites[Index(placement)].push_back(std::move(sprite));
            return *this;
        }
        // A sprite loaded when shown, by its asset address.
        CombatModificatorViewContext& WithSpriteReference(std::string address, PanelPlacement placement)
        {
            SpriteReferences[Index(placement)].push_back(std::move(address));
            return *this;
        }
        // A later call replaces the callback.
        CombatModificatorViewContext& WithRenderCallback(RenderCallback callback)
        {
            OnRender = std::move(callback);
            return *this;
        }
        // Runs the callback, when there is one, on the drawn view.
        void Render(CombatModificatorView& view) const
        {
            if (OnRender)
                OnRender(view);
        }

        const std::vector<std::shared_ptr<Engine::Render::Sprite>>& SpritesAt(PanelPlacement placement) const
        {
            return Sprites[Index(placement)];
        }
        const std::vector<std::string>& SpriteReferencesAt(PanelPlacement placement) const
        {
            return SpriteReferences[Index(placement)];
        }

        std::vector<std::string> Texts;
        std::array<std::vector<std::shared_ptr<Engine::Render::Sprite>>, 2> Sprites;
        std::array<std::vector<std::string>, 2> SpriteReferences;
        RenderCallback OnRender;

    private:
        static size_t Index(PanelPlacement placement) { return placement == PanelPlacement::End ? 1 : 0; }

        bool m_UseReplacementGraphics;
    };
} // namespace Scripts::Runtime::Presentation

#pragma once

#include "framework/Components/Panels/RecyclablePrefabPanel.h"

#include "engine/core/Transient.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::Components::Panels
{
    // Rows of the template image, one per sprite of the last list given; without a list each row
    // keeps the sprite the template shows.
    class GenericImagePanel final
        : public Engine::Behaviour<GenericImagePanel, RecyclablePrefabPanel<Engine::UI::Image>>
    {
    public:
        using SpritePtr = std::shared_ptr<Engine::Render::Sprite>;

        void Create(const std::vector<SpritePtr>& graphics)
        {
            *m_Images = graphics;
            RecyclablePrefabPanel::Create(static_cast<int>(graphics.size()));
        }
        // Rows past the end of a list given before keep their sprite.
        using RecyclablePrefabPanel::Create;

    protected:
        void SetupPrefab(Engine::UI::Image* image, int index) override
        {
            const auto& images = *m_Images;
            if (images.has_value() && index >= 0 && static_cast<size_t>(index) < images->size())
                image->SetSprite((*images)[static_cast<size_t>(index)]);
        }

    private:
        Engine::Transient<std::optional<std::vector<SpritePtr>>> m_Images;
    };
} // namespace Korvel::Framework::Components::Panels

/*
 * Keeps one set of built-in textures in a static slot. Instance() fills the slot when it is empty
 * and Reset() empties it, so a reference from Instance() is valid only until the next Reset().
 */
#include "framework/Animator/ShinyShared.h"

#include "framework/Visuals/TextureHelper.h"

#include <optional>
#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    namespace
    {
        // A local static is built on the first call, and the optional lets Reset() return to the
        // unloaded state.
        std::optional<ShinyShared>& Slot()
        {
            static std::optional<ShinyShared> instance;
            return instance;
        }

        ShinyShared::TexturePtr Load(std::string_view name)
        {
            return TextureHelper::LoadRepeatingTexture(name);
        }
    } // namespace

    ShinyShared& ShinyShared::Instance()
    {
        auto& slot = Slot();
        if (!slot)
        {
            // The slot counts as filled even when a texture is missing, so loading is not tried
            // again before Reset().
            slot.emplace();
            slot->CLASSIC = Load("ShinyClassic");
            slot->LEFT = Load("ShinyLeft");
            slot->TOP = Load("ShinyTop");
            slot->CENTER = Load("ShinyCenter");
        }
        return *slot;
    }

    void ShinyShared::Reset()
    {
        Slot().reset();
    }

    ShinyShared::TexturePtr ShinyShared::GetTexture(ShinyType type) const
    {
        switch (type)
        {
        case ShinyType::TOP:
            return TOP;
        case ShinyType::LEFT:
            return LEFT;
        case ShinyType::CLASSIC:
            return CLASSIC;
        case ShinyType::CENTER:
        case ShinyType::CUSTOM:
            break;
        }
        return CENTER;
    }

    bool ShinyShared::IsInDatabase(const TexturePtr& texture) const
    {
        // A missing built-in is null as well, so without this check an empty texture would match
        // it. The comparison is by pointer: another texture with equal pixels does not count.
        if (!texture)
            return false;
        return texture == CLASSIC || texture == LEFT || texture == TOP || texture == CENTER;
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny

/*
 * Fills the icon, name and rank widgets of an arena header from an arena id; each widget may be
 * absent.
 */
#include "game/Leaderboard/ArenaHeader.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "game/Configuration/ArenaObject.h"

namespace Scripts::Runtime::Leaderboard
{
    void ArenaHeader::SetArena(int32_t id)
    {
        const Configuration::ArenaObjectRepository* arenas = Arenas.Get();
        // Without a repository, or for an id without an arena, the icon and name are cleared
        // instead of skipped, so a reused header keeps nothing of its previous arena.
        const auto arena = arenas != nullptr ? arenas->GetObject(id).Arena : nullptr;
        if (Engine::UI::Image* icon = ArenaIcon.Get())
        {
            const Engine::SpriteAsset* sprite = arena != nullptr ? arena->Icon.Get() : nullptr;
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        if (Engine::UI::Text* name = ArenaName.Get())
            name->SetText(arena != nullptr ? arena->Name.Value() : std::string());
        if (Engine::UI::Text* rank = ArenaRank.Get())
            rank->SetText(Engine::Text::Format(Engine::Text::Culture::Current(), "{0}", {id}));
    }
} // namespace Scripts::Runtime::Leaderboard

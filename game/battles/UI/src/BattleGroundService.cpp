/*
 * Puts an arena's picture behind a battle and sets the hero avatars of its sides.
 * PreLoadBattleGround starts an asynchronous catalog load; its completion puts the sprite on
 * Background and keeps the handle in m_LoadedAsset, which Release later gives back.
 * ShowBattleGround starts the load itself when no finished one is held. Release also raises
 * m_PreLoadTag, so a load overtaken by a newer one, by Hide or by Unload finds a different tag and
 * leaves the screen alone.
 */
#include "game/UI/BattleGroundService.h"

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/ArenaObject.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Gives null when there is no arena or it has no map background; PutSprite then sets a
        // null sprite on the image.
        std::shared_ptr<Engine::Render::Sprite> MapBackgroundOf(const Runtime::Configuration::ArenaObject* arena)
        {
            const Engine::SpriteAsset* asset = arena != nullptr ? arena->MapBackground.Get() : nullptr;
            return asset != nullptr ? asset->Sprite() : nullptr;
        }
    } // namespace

    void BattleGroundService::PutSprite(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (Engine::UI::Image* image = Background.Get())
            image->SetSprite(std::move(sprite));
    }

    void BattleGroundService::Release()
    {
        // Raised even when no asset is held, since a load may still be under way and this is what
        // makes its completion stand down.
        ++*m_PreLoadTag;
        if (m_LoadedAsset->has_value())
        {
            Engine::Catalog::Current().Release(**m_LoadedAsset);
            m_LoadedAsset->reset();
        }
    }

    void BattleGroundService::PreLoadBattleGround(const std::shared_ptr<Core::BattleEnvironmentSetup>& enviromentSetup)
    {
        Release();
        const Runtime::Configuration::ArenaObject* arena =
            enviromentSetup != nullptr ? enviromentSetup->Arena.get() : nullptr;
        // Without a usable key the map background goes up at once. m_LoadedAsset stays empty on
        // this path, so ShowBattleGround will come through here again.
        if (arena == nullptr || !arena->BattleGround.IsValidKey())
        {
            PutSprite(MapBackgroundOf(arena));
            return;
        }

        // Read after Release has raised it, so it belongs to this load alone. If the counter goes
        // from 4 to 5 here and a second preload makes it 6, the first completion compares 5 with 6
        // and gives its asset back.
        const uint64_t tag = *m_PreLoadTag;
        const Engine::AssetOp<Engine::SpriteAsset> load =
            Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(arena->BattleGround.Key());
        // Key and fallback are captured now, so the completion does not need the arena or its
        // setup to be alive still.
        const std::string key = arena->BattleGround.Key();
        const std::shared_ptr<Engine::Render::Sprite> fallback = MapBackgroundOf(arena);
        Engine::ObjectRef<BattleGroundService> self(this);
        load.OnCompleted(
            [self, load, tag, key, fallback]
            {
                BattleGroundService* service = self.Get();
                if (service == nullptr || *service->m_PreLoadTag != tag)
                {
                    // Superseded: give the picture back and leave the screen alone.
                    Engine::Catalog::Current().Release(load);
                    return;
                }
                // A load that succeeds without yielding a sprite asset is treated like a failed
                // one, apart from the text in the log.
                const std::shared_ptr<Engine::SpriteAsset> asset = load.Succeeded() ? load.Result() : nullptr;
                if (asset == nullptr)
                {
                    LoggingConfiguration::GetLogger<BattleGroundService>().Error(
                        "The battleground '{}' could not be loaded ({}); the map background is shown.", key,
                        load.Succeeded() ? "not a sprite" : load.Error());
                    // The failed handle is given back here because it is never stored in
                    // m_LoadedAsset, where Release would find it.
                    Engine::Catalog::Current().Release(load);
                    service->PutSprite(fallback);
                    return;
                }
                service->PutSprite(asset->Sprite());
                *service->m_LoadedAsset = load;
            });
    }

    void BattleGroundService::ShowBattleGround(const Core::CombatSetup& combatSetup)
    {
        Engine::UI::Image* background = Background.Get();
        // A preload that is still running has not filled m_LoadedAsset yet, so it is superseded
        // and started afresh here.
        if (background == nullptr || background->GetSprite() == nullptr || !m_LoadedAsset->has_value())
            PreLoadBattleGround(combatSetup.EnvironmentSetup);
        if (background != nullptr)
            background->Owner()->SetActive(true);

        const auto& players = combatSetup.PlayersSetup;
        // Sides and avatar images are paired by index. With three players and two images, side 2
        // is logged and skipped while 0 and 1 are filled.
        for (size_t i = 0; i < players.size(); ++i)
        {
            if (i >= HeroAvatars.size())
            {
                LoggingConfiguration::GetLogger<BattleGroundService>().Warning(
                    "No hero avatar image for side {} of {}; its avatar is not shown.", i, players.size());
                continue;
            }
            Engine::UI::Image* avatar = HeroAvatars[i].Get();
            if (avatar == nullptr)
                continue;
            const Core::IPlayerSetup* setup = players[i].get();
            // Two switches are in play: the object follows ShowHero, while the image component is
            // turned off below when any link on the way to the picture is missing.
            avatar->Owner()->SetActive(setup != nullptr && setup->ShowHero());
            const auto player = setup != nullptr ? setup->Player() : nullptr;
            const Core::IGamePlayHero* hero = player != nullptr ? player->PlayerHero() : nullptr;
            const Core::Players::Hero* definition = hero != nullptr ? hero->Hero() : nullptr;
            const Engine::SpriteAsset* picture = definition != nullptr ? definition->Avatar.Get() : nullptr;
            if (picture == nullptr || picture->Sprite() == nullptr)
            {
                avatar->SetEnabled(false);
                continue;
            }
            avatar->SetEnabled(true);
            avatar->SetSprite(picture->Sprite());
        }
    }

    void BattleGroundService::Hide()
    {
        if (Engine::UI::Image* background = Background.Get())
        {
            background->Owner()->SetActive(false);
            // Taken off the image before Release returns the asset behind it.
            background->SetSprite(nullptr);
        }
        Release();
        for (const auto& entry : HeroAvatars)
            if (Engine::UI::Image* avatar = entry.Get())
                avatar->Owner()->SetActive(false);
    }

    void BattleGroundService::Unload()
    {
        Release();
    }
} // namespace Scripts::UI

/*
 * Loads sprites for an offer view and counts their uses, so that each use taken is given back
 * once. LoadInto takes a use and sets the sprite; the two public loads store that use, one slot
 * for the background and one per image, and ReleaseAll empties them all. The store is shared with
 * running loads, which may outlast this object.
 */
#include "game/Shop/OfferPictures.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/AddressableUtils/AddressablesExtensions.h"

namespace Scripts::Runtime::Shop
{
    namespace
    {
        using CountedSprite = std::shared_ptr<::Utils::AssetReferenceSpriteAuto>;

        // Clearing the pointer makes a second call on the same slot do nothing, so a use is not
        // given back twice.
        void GiveBack(CountedSprite& use)
        {
            if (use != nullptr)
                use->UnloadAsset();
            use = nullptr;
        }

        // Loads through a counted copy of the reference; null when no sprite arrived or the
        // image or view is gone, the use given back then.
        Engine::Task<CountedSprite> LoadInto(Engine::ObjectRef<Engine::UI::Image> image, Engine::AssetRef reference,
                                             Engine::ObjectRef<Engine::Object> view)
        {
            auto counted =
                std::make_shared<::Utils::AssetReferenceSpriteAuto>(reference.Key(), reference.SubObjectName());
            const std::shared_ptr<Engine::SpriteAsset> sprite =
                co_await Miskana::Game::Utils::AddressablesExtensions::LoadObject<Engine::SpriteAsset>(*counted, false);
            // A view destroyed meanwhile has given back its uses already.
            if (sprite == nullptr || sprite->Sprite() == nullptr || image.Get() == nullptr || view.Get() == nullptr)
            {
                counted->UnloadAsset();
                co_return nullptr;
            }
            image->SetSprite(sprite->Sprite());
            co_return counted;
        }
    } // namespace

    Engine::Task<> OfferPictures::LoadBackground(Engine::ObjectRef<Engine::UI::Image> background,
                                                 Engine::AssetRef reference, Engine::ObjectRef<Engine::Object> view)
    {
        // The coroutine holds its own share of the store, because this object may be destroyed
        // while the load is awaited.
        const std::shared_ptr<Uses> uses = m_Uses;
        GiveBack(uses->Background);
        CountedSprite loaded = co_await LoadInto(std::move(background), std::move(reference), std::move(view));
        if (loaded == nullptr)
            co_return;
        // The slot was emptied before the await, but another background load may have filled it
        // since. The load that finishes last keeps the slot.
        GiveBack(uses->Background);
        uses->Background = std::move(loaded);
    }

    Engine::Task<> OfferPictures::LoadPicture(Engine::UI::Image& image, Engine::AssetRef reference,
                                              Engine::ObjectRef<Engine::Object> view)
    {
        const std::shared_ptr<Uses> uses = m_Uses;
        // Read before the await, since the image itself may be gone when the load returns.
        const uint64_t key = image.InstanceId();
        if (auto cached = uses->Pictures.find(key); cached != uses->Pictures.end())
        {
            GiveBack(cached->second);
            uses->Pictures.erase(cached);
        }
        CountedSprite loaded =
            co_await LoadInto(Engine::ObjectRef<Engine::UI::Image>(&image), std::move(reference), std::move(view));
        if (loaded == nullptr)
            co_return;
        // The slot is looked up afresh because other loads may have changed the map during the
        // await. A use stored meanwhile for the same image is given back before it is replaced.
        CountedSprite& slot = uses->Pictures[key];
        GiveBack(slot);
        slot = std::move(loaded);
    }

    void OfferPictures::ReleaseAll()
    {
        GiveBack(m_Uses->Background);
        for (auto& [key, use] : m_Uses->Pictures)
            GiveBack(use);
        m_Uses->Pictures.clear();
    }
} // namespace Scripts::Runtime::Shop

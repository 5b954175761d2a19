#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Screens
{
    // An interface image whose sprite comes from an asset reference: the shown sprite is
    // released when another one is asked for, and the new one is put on the image once it
    // has loaded. Loads are not awaited; a load that finishes after a newer Set (or after
    // Release) is dropped.
    class AddressableImage
    {
    public:
        explicit AddressableImage(Engine::UI::Image* image) : m_Image(image) {}
        ~AddressableImage() { Release(); }
        AddressableImage(const AddressableImage&) = delete;
        AddressableImage& operator=(const AddressableImage&) = delete;

        void Set(const Engine::AssetRef& reference);
        void Release();
        // The key of the reference shown (or loading); "" for none.
        std::string ShownKey() const { return m_Shown ? m_Shown->Key() : std::string(); }

    private:
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        std::unique_ptr<Engine::AssetRef> m_Shown;
    };
} // namespace Scripts::Runtime::Screens

/*
 * Builds textures from a fill colour, from ready pixels or from an image file; a file that cannot
 * be loaded or converted is logged and gives null.
 */
#include "engine/render/Texture2D.h"

#include "engine/log/Log.h"

#include "ImageLibrary.h"
#include "SurfacePixels.h"

#include <optional>
#include <string>

namespace Engine::Render
{
    Texture2D::Texture2D(int width, int height, Rgba32 fill, std::string name)
        : m_Pixels(width, height, fill), m_Name(std::move(name))
    {
    }

    Texture2D::Texture2D(PixelImage pixels, std::string name) : m_Pixels(std::move(pixels)), m_Name(std::move(name)) {}

    std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path)
    {
        const ImageLibrary* library = ImageLibrary::Get();
        // A null library and a failed load both leave `loaded` null, so the one branch below
        // reports either.
        SDL_Surface* loaded = library != nullptr ? library->Load(path.c_str()) : nullptr;
        if (loaded == nullptr)
        {
            Log::Get("Engine.Render.Texture2D").Error("Could not load image '{}': {}", path, IMG_GetError());
            return nullptr;
        }
        std::string error;
        // The surface is freed in here whatever the outcome, so `loaded` must not be used or freed
        // afterwards.
        std::optional<PixelImage> image = detail::TakeSurfacePixels(loaded, error);
        if (!image)
        {
            Log::Get("Engine.Render.Texture2D").Error("Could not convert image '{}': {}", path, error);
            return nullptr;
        }
        return std::make_shared<Texture2D>(std::move(*image), path);
    }
} // namespace Engine::Render

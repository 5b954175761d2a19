#include "engine/render/Texture2D.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine::Render
{
    Texture2D::Texture2D(int width, int height, Rgba32 fill, std::string name)
        : m_Pixels(width, height, fill), m_Name(std::move(name))
    {
    }

    Texture2D::Texture2D(PixelImage pixels, std::string name) : m_Pixels(std::move(pixels)), m_Name(std::move(name)) {}

    std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr)
        {
            Log::Get("Engine.Render.Texture2D").Error("Could not load image '{}': {}", path, IMG_GetError());
            return nullptr;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr)
        {
            Log::Get("Engine.Render.Texture2D").Error("Could not convert image '{}': {}", path, SDL_GetError());
            return nullptr;
        }
        PixelImage image(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int row = 0; row < rgba->h; ++row)
            std::memcpy(image.Data() + static_cast<size_t>(row) * static_cast<size_t>(image.Pitch()),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                        static_cast<size_t>(image.Pitch()));
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return std::make_shared<Texture2D>(std::move(image), path);
    }
} // namespace Engine::Render

/*
 * Saves pixel images as PNG files, captures the renderer's screen into such a file, and loads an
 * image back through Texture2D. Failures to save are logged and returned as false.
 */
#include "engine/render/Screenshot.h"

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

#include "ImageLibrary.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine::Render::Screenshot
{
    bool SavePng(const PixelImage& image, const std::string& path)
    {
        if (image.Empty())
        {
            Log::Get("Engine.Render.Screenshot").Error("Screenshot has no pixels: {}", path);
            return false;
        }
        // The surface borrows the image's memory without copying, so the image has to outlive it.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Data()), image.Width(), image.Height(), 32,
                                               image.Pitch(), SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr)
        {
            Log::Get("Engine.Render.Screenshot").Error("Screenshot surface failed: {}", SDL_GetError());
            return false;
        }
        // Writing beside the target and renaming at the end keeps an existing file at that path
        // intact when encoding fails.
        const std::string temporary = path + ".tmp";
        const ImageLibrary* library = ImageLibrary::Get();
        // A missing image library takes the same failure path as a failed write.
        const int result = library != nullptr ? library->SavePng(surface, temporary.c_str()) : -1;
        SDL_FreeSurface(surface);
        if (result != 0)
        {
            Log::Get("Engine.Render.Screenshot").Error("Could not write screenshot '{}': {}", path, IMG_GetError());
            std::remove(temporary.c_str());
            return false;
        }
        std::error_code error;
        // The error_code overload reports a failed rename instead of throwing, so the temporary
        // file can still be removed.
        std::filesystem::rename(temporary, path, error);
        if (error)
        {
            Log::Get("Engine.Render.Screenshot").Error("Could not write screenshot '{}': {}", path, error.message());
            std::remove(temporary.c_str());
            return false;
        }
        Log::Get("Engine.Render.Screenshot").Info("Screenshot saved: {}", path);
        return true;
    }

    bool Capture(IRenderer& renderer, const std::string& path)
    {
        // Captures the screen even when a render target is bound. The earlier target is restored
        // before saving, so a file error cannot leave the renderer switched.
        const TextureHandle previous = renderer.Target();
        renderer.SetTarget(NoTexture);
        const SizeI size = renderer.OutputSize();
        PixelImage image = renderer.ReadPixels({0, 0, size.width, size.height});
        renderer.SetTarget(previous);
        return SavePng(image, path);
    }

    PixelImage LoadPng(const std::string& path)
    {
        auto texture = Texture2D::Load(path);
        // A texture that fails to load gives an empty image.
        return texture ? texture->Pixels() : PixelImage{};
    }
} // namespace Engine::Render::Screenshot

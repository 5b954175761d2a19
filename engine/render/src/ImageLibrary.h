#pragma once
// SDL_image's reader and writer, from the library opened with the first picture read or
// written: a start's first frame draws none, so the start does not load SDL_image and the
// image codecs behind it.

#include "engine/core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace Engine::Render
{
    struct ImageLibrary
    {
        decltype(&::IMG_Load) Load = nullptr;
        decltype(&::IMG_Load_RW) LoadRw = nullptr;
        decltype(&::IMG_SavePNG) SavePng = nullptr;

        // Null, with SDL's error set to the reason, when SDL_image cannot be loaded (tried again
        // on the next call).
        static const ImageLibrary* Get()
        {
            try
            {
                static const ImageLibrary image = Open();
                return &image;
            }
            catch (const std::runtime_error& error)
            {
                SDL_SetError("%s", error.what());
                return nullptr;
            }
        }

    private:
        static ImageLibrary Open()
        {
            static const SharedLibrary library("libSDL2_image-2.0.so.0");
            ImageLibrary image;
            library.Bind(image.Load, "IMG_Load");
            library.Bind(image.LoadRw, "IMG_Load_RW");
            library.Bind(image.SavePng, "IMG_SavePNG");
            return image;
        }
    };
} // namespace Engine::Render

// The yardstick of the start-up bench: a program that links SDL alone and draws one frame the
// way the game's headless renderer does (a 540x960 surface, SDL's software renderer, a clear and
// a present), then quits.
#include <SDL.h>

int main()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return 1;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr)
        return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

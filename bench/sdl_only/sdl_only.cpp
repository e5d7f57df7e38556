// Starts SDL and ends: the least any start of the game costs, for bench_program_start to measure it against.
#define SDL_MAIN_HANDLED
#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    SDL_Quit();
    return 0;
}

#pragma once
// Included by the file that defines main: SDL_main.h renames main to SDL_main
// where the platform starts the game from its own entry point (Android's
// SDLActivity loads the library and calls it); on the desktop main stays main.
#include <SDL_main.h>

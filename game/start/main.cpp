// Blastfield's entry point: the game, started the quick way.
#include "Startup.h"

int main()
{
    return run_game(Start::quick);
}

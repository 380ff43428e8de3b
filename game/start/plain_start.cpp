// The game started the toolkit's default way: the reference for the quick
// start-up's frames and speed, built for the tests and benchmarks only.
#include "Startup.h"

int main()
{
    return run_game(Start::plain);
}

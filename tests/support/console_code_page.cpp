// console_code_page: prints the output code page of the console it runs in, for windows_play (Windows only).
#include <windows.h>

#include <cstdio>

int main()
{
    // No spaces: a console may draw them as cursor moves, which a terminal
    // log does not show as spaces.
    std::printf("console_code_page=%u\n", GetConsoleOutputCP());
}

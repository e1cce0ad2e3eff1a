// The program that the BSP file type's "open" command runs: double-clicking a
// map must do nothing, quietly. A GUI-subsystem program with no window, so no
// console flashes up, and it ends at once with success whatever it is given.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }

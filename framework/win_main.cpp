// The program's entry point (-municode): hands over to the framework.
#include <windows.h>

#include "framework/win_app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return AfxWinMain(); }

// The one application object; kept apart from the class so that tests can
// link the class with an application object of their own.
#include "app/kestrine.h"

CCheckerApp theApp;

#include "framework/testing/test_app.h"

BEGIN_MESSAGE_MAP(TestApplication, CWinApp)
  ON_COMMAND(kTestAppCommand, OnAppCommand)
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {
TestApplication g_app;
}  // namespace

TestApplication& TestApp() { return g_app; }

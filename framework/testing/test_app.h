// The application object of the framework's test program.
#pragma once

#include "framework/win_app.h"

// A command only the application's map handles.
constexpr UINT kTestAppCommand = 0x7001;

class TestApplication : public CWinApp {
 public:
  int commands = 0;
  void OnAppCommand() { ++commands; }

  DECLARE_MESSAGE_MAP()
};

TestApplication& TestApp();

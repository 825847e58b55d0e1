// Resource ids of the program's dialogs, controls, texts and icon. Plain
// #defines, read by both the compiler and the resource compiler.
#pragma once

#define IDM_ABOUTBOX 0x0010
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_CHECKER_DIALOG 102
#define IDD_GOTO_LINE 103
#define IDR_MAINFRAME 128

#define IDC_OPEN_FILE 1000
#define IDC_CHECK_MATCH 1001
#define IDC_SAVE_FILE 1003
#define IDC_ABOUT 1004
#define IDC_NOTES 1005
#define IDC_SOURCE_EDIT 1006
#define IDC_REPORT_EDIT 1007
#define IDC_STATUS_BAR 1008
#define IDC_GOTO_LINE_EDIT 1009

// Commands of the keyboard and the status bar's menu (F8, Shift+F8,
// Ctrl+G, Ctrl+.).
#define ID_NEXT_DIAGNOSIS 32800
#define ID_PREVIOUS_DIAGNOSIS 32801
#define ID_GOTO_LINE 32802
#define ID_APPLY_FIX 32803

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The program's main dialog and its About dialog.
//
// CCheckerDlg (template 102) is the only main window: five buttons over the
// editable source box (1006, the document, holding line-numbered text) and
// the read-only report box (1007). Open reads a file into the source box,
// check writes the report of the source box's text into the report box,
// save writes the source box's text (without its line numbers) to a file;
// About and Notes show fixed messages, and the system menu's About entry
// shows CAboutDlg (template 100). File failures are not caught here: they
// reach the framework's dispatch, which reports them.
#pragma once

#include "framework/afxwin.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};

class CCheckerDlg : public CDialog {
 public:
  explicit CCheckerDlg(CWnd* pParent = nullptr);
  ~CCheckerDlg() override;

  // Where the minimised icon is drawn: the icon centred in the client area,
  // rounding as C's signed division does (toward zero).
  static POINT IconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnOpenFile();
  void OnCheckMatch();
  void OnSaveFile();
  void OnAboutButton();
  void OnNotesButton();

  CEdit m_editReport;
  CEdit m_editSource;
  HICON m_hIcon;

  DECLARE_MESSAGE_MAP()
};

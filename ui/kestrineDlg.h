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
//
// The source box holds a document in an encoding (text/source_document.h),
// decided when a file is opened. Closing the window in any way and opening
// another file first ask about edits not saved yet (SaveModified);
// cancelling a file dialog does nothing. The document's handling lives in
// ui/checker_document.cpp.
//
// Beyond the template, the window (ui/kestrineDlg_window.cpp):
//  - grows by a status bar at the bottom: the diagnosis, the caret's line and
//    column, the document's encoding and line-end style, the opened file's name;
//  - after each check runs the C-aware diagnostics on the text as Save would
//    write it, shows the first diagnosis in the status bar and selects the
//    line of the fix in the source box; F8 / Shift+F8 go through the others;
//  - runs them again once typing in the source box pauses (kLiveDiagnosisPause
//    after the last edit), updating the status bar and F8's list without
//    moving the caret; the report changes only on a check;
//  - opens a file named on its command line, or dropped on it, as the open
//    command does;
//  - applies the repair of the diagnosis it shows (Ctrl+., or the menu of a
//    right-click on the status bar): the bracket goes into the source box as
//    one edit that Ctrl+Z takes back (ui/box_fix.h); a guess without an
//    indentation clue is asked about first;
//  - takes Ctrl+O, Ctrl+S and F5 for open, save and check;
//  - goes to a line: Ctrl+G asks for its number; a double-click on a report
//    line that names a source line selects that line;
//  - lets its boxes follow its size (ui/window_layout.h), never smaller than
//    it opened, fitted into the work area at start, and follows a move to a
//    monitor of another DPI.
#pragma once

#include <cstdint>
#include <string>

#include "framework/afxwin.h"
#include "framework/status_bar.h"
#include "text/document_encoding.h"
#include "text/source_file.h"
#include "ui/diagnosis_cursor.h"
#include "ui/window_layout.h"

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

  // Whether the source box changed since it was last opened, saved or
  // started: edited by the user, or given a text by another program.
  BOOL IsSourceModified() const;
  // The step before the source box's text is given up: when it changed,
  // asks "要保存对源文件的修改吗？" (Yes/No/Cancel). Yes runs the save command,
  // No goes on, Cancel stops. Returns whether the caller may go on: true
  // when nothing changed, after No, and after a save that wrote the file;
  // false after Cancel and after a cancelled save. A failed save throws its
  // CFileException (the dispatch reports it), so the caller stops too.
  BOOL SaveModified();
  // The document's encoding.
  const DocumentEncoding& GetEncoding() const { return m_encoding; }

  // A file to open once the window shows (the command line's).
  void OpenAtStart(const CString& path) { m_openAtStart = path; }

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  // Esc, Enter and every way of closing: only after SaveModified.
  void OnOK() override;
  void OnCancel() override;
  BOOL OnQueryEndSession();

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnOpenFile();
  void OnCheckMatch();
  void OnSaveFile();
  void OnAboutButton();
  void OnNotesButton();

  // The save command; false when it wrote nothing (a dialog or question
  // cancelled).
  BOOL SaveSource();
  // Remembers whether the text of the file opened from `path` ended at a
  // NUL, so that a save over that file asks before dropping the rest.
  void RememberTextEnd(const CString& path, const OpenedSource& source);
  // Puts `text` into the source box as the document, unchanged from now on.
  void ShowDocument(const CString& text, const DocumentEncoding& encoding);
  // The source box's text `text` is what the document holds from now on.
  void MarkSourceUnmodified(const CString& text);

  // ui/kestrineDlg_window.cpp
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDropFiles(HDROP drop);
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenAtStart(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaretMoved(WPARAM wParam, LPARAM lParam);
  void OnNextDiagnosis();
  void OnPreviousDiagnosis();
  // Ctrl+G: asks for a line (ui/goto_line_dlg.h) and selects it.
  void OnGotoLine();
  // After a double-click on the report box: selects the source line that
  // the report line names under the pointer (ui/line_references.h); false
  // when it names none.
  bool GoToReportedLine();
  // Selects line `number` (from 1) of the source box, prefix included, and
  // scrolls it into view, as a diagnosis does.
  void SelectSourceLine(int number);

  // The open command once the file is chosen (and unsaved edits were asked
  // about): reads `path` into the source box as the document, warns when
  // the text was cut.
  void OpenPath(const CString& path);
  // The status bar after a file was opened: its name, its encoding; the
  // diagnoses of the text before are gone.
  void ShowOpenedFile(const CString& path);
  // Runs the diagnostics on `numbered` (the source box's text) and shows the
  // first diagnosis, or that all brackets pair; with `select`, selects the
  // line of its fix too.
  void ShowDiagnoses(const CString& numbered, bool select = true);
  // Shows the diagnosis the cursor is on; with `select`, selects its line.
  void ShowCurrentDiagnosis(bool select = true);

  // ui/kestrineDlg_fix.cpp
  // Ctrl+.: applies the repair of the diagnosis shown, selects the bracket
  // it put in (or the place of the one it took out) and diagnoses the text
  // again. When the text changed since that diagnosis, it only catches up
  // with the text: the bar then shows what a new press would apply.
  void OnApplyFix();
  // The menu of a right-click on the status bar, at `screen`.
  void ShowStatusBarMenu(POINT screen);
  // An edit of the source box: the diagnosis follows once typing pauses.
  void OnSourceChanged();
  void OnTimer(UINT_PTR id);
  void UpdateCaretStatus();
  void ShowEncoding();
  void SetStatus(int part, const std::wstring& text);
  // The status bar, the layout's base, the smallest size, the fit into the
  // work area: once, from OnInitDialog.
  void SetUpWindow();
  void LayOut(int width, int height);

  // The live diagnosis' timer, and how long typing pauses before it runs (ms).
  static constexpr UINT_PTR kLiveDiagnosisTimer = 1;
  static constexpr UINT kLiveDiagnosisPause = 330;

  CEdit m_editReport;
  CEdit m_editSource;
  HICON m_hIcon;
  DocumentEncoding m_encoding;
  std::wstring m_unmodifiedSource;
  // The full path of the opened file when its text ended at a NUL, and how
  // many bytes from the NUL on were not shown.
  std::wstring m_cutFile;
  std::uint64_t m_bytesAfterNul = 0;

  CStatusBarCtrl m_statusBar;
  DiagnosisCursor m_diagnoses;
  // The source box's text that m_diagnoses were made from.
  CString m_diagnosedText;
  LayoutBase m_layoutBase;
  bool m_layoutReady = false;
  SIZE m_minWindowSize{};
  UINT m_dpi = 96;
  CString m_openAtStart;
  int m_caretLine = -1;
  // Set while the program itself puts a text into the source box.
  bool m_settingSource = false;
  int m_caretColumn = -1;

  DECLARE_MESSAGE_MAP()
};

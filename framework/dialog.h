// CDialog: a dialog made from a template of the program's resources.
//
// DoModal creates the dialog owned by its parent (or, without one, by the
// application's main window), disables the owner and runs the framework's
// own modal loop until EndDialog; then it hides and destroys the window and
// returns the result. The loop pre-translates keys before the system's
// dialog handling sees them:
//  - Esc in a multi-line edit box (which keeps Esc for itself) sends the
//    cancel command when the dialog has no enabled Cancel control to do it;
//  - F1 with none of Shift, Ctrl and Alt sends ID_HELP to the main window.
// After OnInitDialog a template placed at 0,0 without a centring style is
// centred (unless OnInitDialog moved the window; resizing it is no move): over its owner, or on the work area when the owner is hidden or
// minimised. Commands the dialog's map does not handle go to OnOK / OnCancel
// for IDOK / IDCANCEL and otherwise to the application object. Every handler
// runs inside the framework's exception guard (framework/dispatch.h).
#pragma once

#include "framework/framework_ids.h"
#include "framework/wnd.h"

// A dialog answers F1 with this base plus its template id.
constexpr DWORD kDialogHelpContextBase = 0x20000;

class CDialog;

// What DoDataExchange is asked to do: bind controls (and, with
// m_bSaveAndValidate, take values from them).
struct CDataExchange {
  BOOL m_bSaveAndValidate;
  CDialog* m_pDlgWnd;
};

// Binds control `id` of the dialog to `control` (once).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  // Creates the dialog without a modal loop (as a modeless window).
  BOOL Create();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  UINT GetTemplateId() const { return m_templateId; }
  DWORD GetHelpContext() const override { return kDialogHelpContextBase + m_templateId; }

  // The key handling of the modal loop; true when `msg` was used up.
  virtual BOOL PreTranslateMessage(MSG* msg);

 protected:
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();

  static const MessageMap* GetThisMessageMap();
  const MessageMap* GetMessageMap() const override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  BOOL HandleInitDialog();
  void HandleCommand(WPARAM wParam);
  void HandleNcDestroy();
  HWND CreateFromTemplate(HWND owner);
  HWND ModalOwner() const;

  UINT m_templateId;
  CWnd* m_pParentWnd;
  bool m_inModalLoop = false;
  INT_PTR m_modalResult = -1;
};

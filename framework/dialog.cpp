#include "framework/dialog.h"

#include "framework/dialog_template.h"
#include "framework/dispatch.h"
#include "framework/win_app.h"

namespace {

// The template resource `id` of the executable, or null.
const void* LoadTemplate(UINT id, size_t* size) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // RT_DIALOG
  if (info == nullptr) return nullptr;
  HGLOBAL data = LoadResource(module, info);
  if (data == nullptr) return nullptr;
  *size = SizeofResource(module, info);
  return LockResource(data);
}

bool IsMultiLineEdit(HWND hwnd) {
  wchar_t name[8] = {};
  if (GetClassNameW(hwnd, name, 8) == 0 || lstrcmpiW(name, L"Edit") != 0) return false;
  return (GetWindowLongW(hwnd, GWL_STYLE) & ES_MULTILINE) != 0;
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Centres `hwnd` over its owner, or on the work area of its monitor when it
// has no owner or the owner is hidden or minimised.
void CentreWindow(HWND hwnd) {
  RECT window;
  GetWindowRect(hwnd, &window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT area = monitor.rcWork;
  HWND owner = GetWindow(hwnd, GW_OWNER);
  if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &area);
  const POINT at = CentredPosition(window, area, monitor.rcWork);
  SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (control.m_hWnd != nullptr) return;
  HWND item = pDX->m_pDlgWnd->GetDlgItem(id);
  if (item != nullptr) control.Attach(item);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

HWND CDialog::ModalOwner() const {
  if (m_pParentWnd != nullptr) return m_pParentWnd->m_hWnd;
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pMainWnd == nullptr || app->m_pMainWnd == this) return nullptr;
  HWND main = app->m_pMainWnd->m_hWnd;
  return main != nullptr ? GetAncestor(main, GA_ROOT) : nullptr;
}

HWND CDialog::CreateFromTemplate(HWND owner) {
  size_t size = 0;
  const void* tmpl = LoadTemplate(m_templateId, &size);
  if (tmpl == nullptr) return nullptr;
  SetWindowBeingCreated(this);
  HWND hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), static_cast<LPCDLGTEMPLATEW>(tmpl), owner,
                                         &CDialog::DialogProc, 0);
  SetWindowBeingCreated(nullptr);
  return hwnd;
}

BOOL CDialog::Create() { return CreateFromTemplate(ModalOwner()) != nullptr; }

INT_PTR CDialog::DoModal() {
  HWND owner = ModalOwner();
  const bool disable_owner = owner != nullptr && IsWindowEnabled(owner);
  if (disable_owner) EnableWindow(owner, FALSE);
  m_modalResult = -1;
  if (CreateFromTemplate(owner) != nullptr) {
    m_inModalLoop = true;
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    MSG msg;
    while (m_inModalLoop) {
      const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) {
        // A quit request: end the dialog and leave the request to the caller.
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (got == -1) break;
      if (!PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
    m_inModalLoop = false;
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
  // Re-enabled before the dialog goes, so that the owner gets the activation.
  if (disable_owner) EnableWindow(owner, TRUE);
  if (owner != nullptr && GetActiveWindow() == m_hWnd) SetActiveWindow(owner);
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
  return m_modalResult;
}

void CDialog::EndDialog(int result) {
  m_modalResult = result;
  m_inModalLoop = false;
  // Wakes the modal loop if the call came from outside a dispatched message.
  if (m_hWnd != nullptr) PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx{saveAndValidate, this};
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (m_hWnd == nullptr || (msg->hwnd != m_hWnd && !IsChild(m_hWnd, msg->hwnd))) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    if ((msg->wParam == VK_ESCAPE || msg->wParam == VK_CANCEL) && IsMultiLineEdit(msg->hwnd)) {
      HWND cancel = GetDlgItem(IDCANCEL);
      if (cancel == nullptr || IsWindowEnabled(cancel)) {
        PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return TRUE;
      }
    }
    if (msg->wParam == VK_F1 && !KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
      CWinApp* app = AfxGetApp();
      HWND target = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->m_hWnd : m_hWnd;
      ::SendMessageW(target, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
      return TRUE;
    }
  }
  return IsDialogMessageW(m_hWnd, msg);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = FromHandlePermanent(hwnd);
  if (wnd == nullptr) wnd = AttachBeingCreated(hwnd);
  auto* dialog = dynamic_cast<CDialog*>(wnd);
  if (dialog == nullptr) return FALSE;
  INT_PTR result = FALSE;
  RunGuarded(hwnd, [&] { result = dialog->HandleMessage(message, wParam, lParam); });
  return result;
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return HandleInitDialog();
    case WM_COMMAND:
      HandleCommand(wParam);
      return TRUE;
    case WM_NCDESTROY:
      HandleNcDestroy();
      return FALSE;
    default:
      break;
  }
  MessageContext msg{message, wParam, lParam};
  if (!OnWndMsg(msg) || msg.passToDefault) return FALSE;
  switch (message) {
    // These answer through the procedure's return value.
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return static_cast<INT_PTR>(msg.result);
    default:
      SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, msg.result);
      return TRUE;
  }
}

BOOL CDialog::HandleInitDialog() {
  RECT before{};
  GetWindowRect(m_hWnd, &before);
  BOOL result = TRUE;
  RunGuarded(m_hWnd, [&] { result = OnInitDialog(); });
  RECT after{};
  GetWindowRect(m_hWnd, &after);
  size_t size = 0;
  const void* tmpl = LoadTemplate(m_templateId, &size);
  DialogFrame frame{};
  // Centred only when OnInitDialog has not moved the window itself (a
  // change of size alone is no move).
  const bool moved = before.left != after.left || before.top != after.top;
  if (tmpl != nullptr && ReadDialogFrame(tmpl, size, &frame) && NeedsCentring(frame) && !moved)
    CentreWindow(m_hWnd);
  return result;
}

void CDialog::HandleCommand(WPARAM wParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (OnCmdMsg(id, code, m_hWnd)) return;
  if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
    RunGuarded(m_hWnd, [&] {
      if (id == IDOK)
        OnOK();
      else
        OnCancel();
    });
    return;
  }
  if (CWinApp* app = AfxGetApp()) app->OnCmdMsg(id, code, m_hWnd);
}

void CDialog::HandleNcDestroy() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  Detach();
}

const MessageMap* CDialog::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  static const MessageMap map = {&CWnd::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

#include "framework/file_dialog.h"

#include <vector>

#include "framework/win_app.h"
#include "framework/wnd.h"

namespace {

PathPrompt& Prompt() {
  static PathPrompt prompt;
  return prompt;
}

// Room for the longest path the system accepts.
constexpr size_t kPathChars = 32768;

std::optional<CString> RunSystemDialog(const FileDialogRequest& request, const std::wstring& defaultExt,
                                       const std::wstring& fileName) {
  std::vector<wchar_t> path(kPathChars, L'\0');
  fileName.copy(path.data(), kPathChars - 1);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = request.owner;
  ofn.lpstrFilter = request.filter.empty() ? nullptr : request.filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  ofn.Flags = request.flags | OFN_EXPLORER;
  const BOOL ok = request.open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  if (!ok) return std::nullopt;
  return CString(path.data());
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExt, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : open_(openFileDialog != FALSE),
      flags_(flags),
      default_ext_(defaultExt != nullptr ? defaultExt : L""),
      file_name_(fileName != nullptr ? fileName : L""),
      filter_(FilterForSystem(filter)),
      parent_(parent) {}

std::wstring CFileDialog::FilterForSystem(const wchar_t* filter) {
  if (filter == nullptr) return {};
  std::wstring wide = filter;
  for (wchar_t& c : wide)
    if (c == L'|') c = L'\0';
  return wide;
}

INT_PTR CFileDialog::DoModal() {
  HWND owner = parent_ != nullptr ? parent_->m_hWnd : nullptr;
  if (owner == nullptr && AfxGetMainWnd() != nullptr) owner = AfxGetMainWnd()->m_hWnd;
  const FileDialogRequest request{open_, flags_, owner, filter_};
  const std::optional<CString> chosen = Prompt() ? Prompt()(request) : RunSystemDialog(request, default_ext_, file_name_);
  if (!chosen) return IDCANCEL;
  path_ = *chosen;
  return IDOK;
}

PathPrompt CFileDialog::SetPathPrompt(PathPrompt prompt) {
  PathPrompt old = std::move(Prompt());
  Prompt() = std::move(prompt);
  return old;
}

#include "tests/e2e/dialog_reader.h"

#include <algorithm>
#include <iterator>

#include "tests/e2e/expected_texts.h"
#include "tests/e2e/remote_window.h"

namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr int kWineIconId = 0x440;
constexpr int kWindowsIconId = 0x14;
constexpr int kFileNameBoxId = 0x47C;

HWND FindOwned(HWND owner, int child_id) {
  for (HWND dialog : OwnedDialogs(owner)) {
    if (GetDlgItem(dialog, child_id) != nullptr) return dialog;
  }
  return nullptr;
}

bool ShowsIcon(HWND box) {
  const int ids[] = {kWineIconId, kWindowsIconId};
  return std::any_of(std::begin(ids), std::end(ids), [&](int id) {
    const HWND icon = GetDlgItem(box, id);
    if (icon == nullptr) return false;
    const auto handle = SendBounded(icon, STM_GETICON, 0, 0);
    return handle && *handle != 0;
  });
}

}  // namespace

MessageBoxView WaitForMessageBox(HWND owner, std::chrono::milliseconds limit) {
  MessageBoxView view;
  view.window = WaitFor([&] { return FindOwned(owner, kMessageTextId); }, limit);
  if (view.window == nullptr) return view;
  view.caption = ReadGbk(view.window);
  view.text = ReadGbk(GetDlgItem(view.window, kMessageTextId));
  view.has_icon = ShowsIcon(view.window);
  view.has_ok = GetDlgItem(view.window, IDOK) != nullptr;
  view.has_yes_no =
      GetDlgItem(view.window, IDYES) != nullptr && GetDlgItem(view.window, IDNO) != nullptr;
  return view;
}

bool HasMessageBox(HWND owner) { return FindOwned(owner, kMessageTextId) != nullptr; }

HWND WaitForFileDialog(HWND owner, std::chrono::milliseconds limit) {
  return WaitFor([&] { return FindOwned(owner, kFileNameBoxId); }, limit);
}

HWND OpenDialogAfterSaveQuestion(HWND owner) {
  using namespace std::chrono_literals;
  // The open dialog, or first the question (a file dialog has statics of
  // the message text's id too: told apart by the file-name box).
  HWND question = nullptr;
  HWND file_dialog = nullptr;
  WaitFor([&] {
    file_dialog = WaitForFileDialog(owner, 0ms);
    if (file_dialog == nullptr && HasMessageBox(owner)) {
      const MessageBoxView box = WaitForMessageBox(owner, 0ms);
      if (box.text == expected::kSaveChangesQuestion) question = box.window;
    }
    return file_dialog != nullptr || question != nullptr;
  });
  if (file_dialog != nullptr) return file_dialog;
  if (question == nullptr || !AnswerDialog(question, IDNO)) return nullptr;
  return WaitForFileDialog(owner);
}

bool ChooseFileName(HWND file_dialog, std::wstring_view name) {
  const HWND name_box = GetDlgItem(file_dialog, kFileNameBoxId);
  if (name_box == nullptr || !WriteText(name_box, name)) return false;
  return PostMessageW(file_dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

bool AnswerDialog(HWND dialog, int id) {
  if (!PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0)) return false;
  return WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

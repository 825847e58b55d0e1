// Static message maps: a table per class from message (and, for commands,
// notification code and control id) to a member handler, with the base
// class's table behind it.
//
// Each entry holds a small thunk written next to it by the ON_... macro; the
// thunk calls the handler with its typed signature, so a handler with the
// wrong parameters or return type does not compile. A class declares its map
// with DECLARE_MESSAGE_MAP() and defines it with
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(IDC_GO, OnGo)
//   END_MESSAGE_MAP()
#pragma once

#include <windows.h>

#include <type_traits>

class CCmdTarget;

// One message as a handler sees it, and what the handler answers.
struct MessageContext {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;
  // Set by CWnd::Default(): let the system's default processing run too.
  bool passToDefault = false;
};

using MessageThunk = void (*)(CCmdTarget* target, MessageContext& msg);

struct MessageMapEntry {
  UINT message;
  UINT code;  // WM_COMMAND only: the notification code
  UINT id;    // WM_COMMAND only: the command or control id
  MessageThunk thunk;
};

struct MessageMap {
  const MessageMap* (*baseMap)();
  const MessageMapEntry* entries;  // ends with an entry whose thunk is null
};

// The entry of `map` or one of its bases that handles `message` (for
// WM_COMMAND: with `code` and `id`); null when none does.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

#define DECLARE_MESSAGE_MAP()                      \
 protected:                                        \
  static const MessageMap* GetThisMessageMap();    \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* theClass::GetThisMessageMap() {                             \
    using ThisClass = theClass;                                                 \
    using TheBaseClass = baseClass;                                             \
    static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                               \
  {0, 0, 0, nullptr}};                                                  \
  static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "map base"); \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                          \
  }

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                            \
  {WM_SYSCOMMAND, 0, 0, [](CCmdTarget* t, MessageContext& m) {                        \
     static_cast<ThisClass*>(t)->OnSysCommand(static_cast<UINT>(m.wParam), m.lParam); \
   }},

// void OnPaint()
#define ON_WM_PAINT() \
  {WM_PAINT, 0, 0, [](CCmdTarget* t, MessageContext&) { static_cast<ThisClass*>(t)->OnPaint(); }},

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                                  \
  {WM_QUERYDRAGICON, 0, 0, [](CCmdTarget* t, MessageContext& m) {                              \
     m.result = reinterpret_cast<LRESULT>(static_cast<HCURSOR>(static_cast<ThisClass*>(t)->OnQueryDragIcon())); \
   }},

// BOOL OnQueryEndSession(): whether the session may end.
#define ON_WM_QUERYENDSESSION()                                                                  \
  {WM_QUERYENDSESSION, 0, 0, [](CCmdTarget* t, MessageContext& m) {                              \
     m.result = static_cast<ThisClass*>(t)->OnQueryEndSession();                                 \
   }},

// void memberFn() for a command (menu, accelerator or framework command).
#define ON_COMMAND(id, memberFn) \
  {WM_COMMAND, 0, (id), [](CCmdTarget* t, MessageContext&) { static_cast<ThisClass*>(t)->memberFn(); }},

// void memberFn() for a click of button `id`.
#define ON_BN_CLICKED(id, memberFn) \
  {WM_COMMAND, BN_CLICKED, (id), [](CCmdTarget* t, MessageContext&) { static_cast<ThisClass*>(t)->memberFn(); }},

// void memberFn() for a change of the text of edit control `id` (EN_CHANGE).
#define ON_EN_CHANGE(id, memberFn) \
  {WM_COMMAND, EN_CHANGE, (id), [](CCmdTarget* t, MessageContext&) { static_cast<ThisClass*>(t)->memberFn(); }},

// void OnTimer(UINT_PTR id)
#define ON_WM_TIMER()                                                                           \
  {WM_TIMER, 0, 0, [](CCmdTarget* t, MessageContext& m) {                                       \
     static_cast<ThisClass*>(t)->OnTimer(static_cast<UINT_PTR>(m.wParam));                      \
   }},

// The pointer or handle that a message's parameter carries.
template <typename T>
T FromMessageParameter(LPARAM value) {
  return reinterpret_cast<T>(value);  // NOLINT(performance-no-int-to-ptr): the message's own pointer
}

// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE()                                                                               \
  {WM_SIZE, 0, 0, [](CCmdTarget* t, MessageContext& m) {                                           \
     static_cast<ThisClass*>(t)->OnSize(static_cast<UINT>(m.wParam), static_cast<short>(LOWORD(m.lParam)), \
                                        static_cast<short>(HIWORD(m.lParam)));                     \
   }},

// void OnGetMinMaxInfo(MINMAXINFO* info)
#define ON_WM_GETMINMAXINFO()                                                                 \
  {WM_GETMINMAXINFO, 0, 0, [](CCmdTarget* t, MessageContext& m) {                             \
     static_cast<ThisClass*>(t)->OnGetMinMaxInfo(FromMessageParameter<MINMAXINFO*>(m.lParam)); \
   }},

// void OnDropFiles(HDROP drop)
#define ON_WM_DROPFILES()                                                                  \
  {WM_DROPFILES, 0, 0, [](CCmdTarget* t, MessageContext& m) {                              \
     static_cast<ThisClass*>(t)->OnDropFiles(FromMessageParameter<HDROP>(static_cast<LPARAM>(m.wParam))); \
   }},

// LRESULT memberFn(WPARAM, LPARAM) for any other message (a private one, or
// one without a typed entry here).
#define ON_MESSAGE(message, memberFn)                                          \
  {(message), 0, 0, [](CCmdTarget* t, MessageContext& m) {                     \
     m.result = static_cast<ThisClass*>(t)->memberFn(m.wParam, m.lParam); \
   }},

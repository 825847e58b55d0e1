#include "framework/message_map.h"

#include "framework/cmd_target.h"
#include "framework/dispatch.h"

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id) {
  for (; map != nullptr; map = map->baseMap != nullptr ? map->baseMap() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->thunk != nullptr; ++e) {
      if (e->message != message) continue;
      if (message == WM_COMMAND && (e->code != code || e->id != id)) continue;
      return e;
    }
  }
  return nullptr;
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

bool CCmdTarget::OnCmdMsg(UINT id, UINT code, HWND owner) {
  const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), WM_COMMAND, code, id);
  if (entry == nullptr) return false;
  MessageContext msg{WM_COMMAND, MAKEWPARAM(id, code), 0};
  RunGuarded(owner, [&] { entry->thunk(this, msg); });
  return true;
}

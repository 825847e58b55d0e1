// CCmdTarget: the root of every class that has a message map.
//
// OnCmdMsg looks a command up in the object's map chain and runs its handler
// inside the framework's exception guard (framework/dispatch.h).
#pragma once

#include "framework/message_map.h"

class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Runs the handler of command `id` with notification `code`; false when
  // the map has none. `owner` owns the box of an error report.
  virtual bool OnCmdMsg(UINT id, UINT code, HWND owner);

 protected:
  static const MessageMap* GetThisMessageMap();
  virtual const MessageMap* GetMessageMap() const;
};

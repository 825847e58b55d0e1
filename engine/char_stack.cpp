#include "engine/char_stack.h"

#include <cstdio>

StackNode* CharStack::InitStack() const { return nullptr; }

StackNode* CharStack::Push(StackNode* top, char ch) const {
  return new StackNode{static_cast<signed char>(ch), top};
}

StackNode* CharStack::Pop(StackNode* top) const {
  if (top == nullptr) {
    std::fputs("under flow\n", stdout);
    std::fflush(stdout);
    return nullptr;
  }
  StackNode* below = top->next;
  delete top;
  return below;
}

int CharStack::GetTop(const StackNode* top) const {
  return top == nullptr ? ' ' : top->ch;
}

StackCells::~StackCells() {
  while (top_ != nullptr) top_ = stack_.Pop(top_);
}

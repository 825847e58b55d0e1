// CharStack: the last-in, first-out store of characters with which the
// passes remember the openers that still wait for their partner.
//
// The stack is a singly linked list of heap cells. CharStack itself holds no
// state: every operation takes the current top and returns the new one, and
// each pass keeps its own top (a null top is the empty stack). Push allocates
// one cell and throws std::bad_alloc when no memory can be had; Pop releases
// one. StackCells releases whatever a pass leaves on its stack, also when an
// exception passes through, without recursion.
#pragma once

struct StackNode {
  signed char ch;   // the character that was pushed
  StackNode* next;  // the cell below, or null for the bottom cell
};

class CharStack {
 public:
  // The empty stack.
  StackNode* InitStack() const;
  // A new cell holding `ch` on top of `top`; returns the new top.
  StackNode* Push(StackNode* top, char ch) const;
  // Releases the top cell and returns the one below. On an empty stack it
  // writes "under flow" and an end-of-line to standard output, flushes, and
  // returns the empty stack.
  StackNode* Pop(StackNode* top) const;
  // The character on top, widened from a signed byte, or 32 (' ') when empty.
  int GetTop(const StackNode* top) const;
};

// Owns the cells reachable from one pass's top and releases them, one pop at
// a time, when the pass ends.
class StackCells {
 public:
  StackCells(const CharStack& stack, StackNode*& top) : stack_(stack), top_(top) {}
  ~StackCells();
  StackCells(const StackCells&) = delete;
  StackCells& operator=(const StackCells&) = delete;

 private:
  const CharStack& stack_;
  StackNode*& top_;
};

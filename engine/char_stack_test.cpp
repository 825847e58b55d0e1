#include "engine/char_stack.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CharStackTest, EmptyStackShowsBlankOnTop) {
  CharStack stack;
  EXPECT_EQ(stack.InitStack(), nullptr);
  EXPECT_EQ(stack.GetTop(stack.InitStack()), 32);
}

TEST(CharStackTest, PushThenPopReturnsToEmpty) {
  CharStack stack;
  StackNode* top = stack.Push(stack.InitStack(), '(');
  EXPECT_EQ(stack.GetTop(top), 40);
  top = stack.Pop(top);
  EXPECT_EQ(top, nullptr);
}

TEST(CharStackTest, PopsInReverseOrder) {
  CharStack stack;
  StackNode* top = stack.Push(stack.InitStack(), '/');
  top = stack.Push(top, '*');
  EXPECT_EQ(stack.GetTop(top), '*');
  top = stack.Pop(top);
  EXPECT_EQ(stack.GetTop(top), 47);
  top = stack.Pop(top);
  EXPECT_EQ(top, nullptr);
}

TEST(CharStackTest, HighBytesAreSigned) {
  CharStack stack;
  StackNode* top = stack.Push(nullptr, static_cast<char>(0xB0));
  EXPECT_EQ(stack.GetTop(top), -80);
  stack.Pop(top);
}

TEST(CharStackTest, PopOfEmptyStackWritesUnderflowLine) {
  CharStack stack;
  testing::internal::CaptureStdout();
  StackNode* top = stack.Pop(stack.InitStack());
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(top, nullptr);
  EXPECT_EQ(printed, "under flow\n");
}

TEST(StackCellsTest, ReleasesAMillionCellsWithoutRecursion) {
  CharStack stack;
  StackNode* top = stack.InitStack();
  {
    StackCells cells(stack, top);
    for (int i = 0; i < 1000000; ++i) top = stack.Push(top, '(');
  }
  EXPECT_EQ(top, nullptr);
}

TEST(StackCellsTest, ReleasesCellsWhenAnExceptionPassesThrough) {
  // The leak checker of the sanitizer build reports any cell left behind.
  CharStack stack;
  StackNode* top = stack.InitStack();
  EXPECT_THROW(
      {
        StackCells cells(stack, top);
        top = stack.Push(top, '{');
        top = stack.Push(top, '{');
        throw std::runtime_error("interrupted");
      },
      std::runtime_error);
  EXPECT_EQ(top, nullptr);
}

}  // namespace

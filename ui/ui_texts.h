// The fixed texts of the main dialog's message boxes (UTF-16).
#pragma once

// The About button's message: the caption of the dialog, CR LF, copyright.
inline constexpr wchar_t kAboutMessage[] = L"Brisoldev1.0\r\n版权所有 (C) 2026 kestrine 作者";

// The Notes button's message.
inline constexpr wchar_t kNotesMessage[] =
    L"对C语言程序中必须成对出现的()、{}、[]、/**/进行匹配。\r\n"
    L"注意:\r\n"
    L"     当打开文件时,上编辑框每一行开头会自动显示行号\r\n"
    L"和'.'   ,   切记行号和'.'不可更改及删除!!\r\n"
    L"\r\n"
    L"e-mail : kestrine@example.org";

// Asked before the save replaces an existing file whose name got ".c"
// appended after the save dialog; "%1" is the file's full name.
inline constexpr wchar_t kReplaceQuestion[] = L"%1 已存在。\r\n要替换它吗?";

// Said after opening a file whose text ends at a NUL byte; the numbers are
// the bytes shown and the file's length, "%1" is the file's name.
inline constexpr wchar_t kCutWarningFormat[] =
    L"%%1 只显示了前 %u 个字节(文件共有 %llu 个字节)。\r\n"
    L"第一个 NUL 字节之后的内容没有显示:另存到同一个文件会丢失它们。";

// Asked before a save over the file whose text ended at a NUL byte; the
// number is how many bytes from the NUL on the save drops, "%1" the file's
// full name.
inline constexpr wchar_t kDropAfterNulQuestionFormat[] =
    L"%%1 中第一个 NUL 字节起的 %llu 个字节没有显示，保存会丢失它们。\r\n要保存吗?";

// Said instead of opening a file larger than the program takes; the
// numbers are the file's length and the bound, "%1" is the file's name.
inline constexpr wchar_t kTooLargeFormat[] =
    L"%%1 有 %llu 个字节，超过了能打开的上限 %llu 个字节，没有打开。";

// The filter of both file dialogs.
inline constexpr wchar_t kAllFilesFilter[] = L"All Files(*.*)|*.*||";

// Asked before the source box's edits would be lost (closing the window,
// opening another file).
inline constexpr wchar_t kSaveChangesQuestion[] = L"要保存对源文件的修改吗？";

// Asked before saving a text that GBK cannot hold: how many characters
// cannot be stored, and the line of the first.
inline constexpr wchar_t kUnencodableQuestionFormat[] =
    L"此文本中有 %u 个字符无法以 GBK 编码保存（第一个在第 %u 行）。\r\n要改用 UTF-8 编码保存吗？";

// Said when the go-to-line dialog gets no line of the text; the number is
// the text's line count.
inline constexpr wchar_t kLineOutOfRangeFormat[] = L"行号超出范围：请输入 1 到 %d 之间的行号。";

// Asked before applying a repair whose place is only a guess, between its
// diagnosis (as the status bar shows it) and the repair ("插入 '}'").
inline constexpr wchar_t kGuessedFixQuestionHead[] = L"括号应在的位置只是猜测，把握不大：\r\n";
inline constexpr wchar_t kGuessedFixQuestionAsk[] = L"\r\n\r\n仍要";
inline constexpr wchar_t kGuessedFixQuestionEnd[] = L" 吗？";

// The status bar's menu.
inline constexpr wchar_t kApplyFixMenuItem[] = L"修复此处(&F)\tCtrl+.";
inline constexpr wchar_t kNextDiagnosisMenuItem[] = L"下一个问题(&N)\tF8";
inline constexpr wchar_t kPreviousDiagnosisMenuItem[] = L"上一个问题(&P)\tShift+F8";

// The fixed texts of the main dialog's message boxes, in code page 936
// (this header's literals are compiled with -fexec-charset=GBK wherever it
// is included).
#pragma once

// The About button's message: the caption of the dialog, CR LF, copyright.
inline constexpr char kAboutMessage[] = "Brisoldev1.0\r\n版权所有 (C) 2026 kestrine 作者";

// The Notes button's message.
inline constexpr char kNotesMessage[] =
    "对C语言程序中必须成对出现的()、{}、[]、/**/进行匹配。\r\n"
    "注意:\r\n"
    "     当打开文件时,上编辑框每一行开头会自动显示行号\r\n"
    "和'.'   ,   切记行号和'.'不可更改及删除!!\r\n"
    "\r\n"
    "e-mail : kestrine@example.org";

// Asked before the save replaces an existing file whose name got ".c"
// appended after the save dialog; "%1" is the file's full name.
inline constexpr char kReplaceQuestion[] = "%1 已存在。\r\n要替换它吗?";

// Said after opening a file whose text was cut; the numbers are the bytes
// shown and the file's length, "%1" is the file's name.
inline constexpr char kCutWarningFormat[] =
    "%%1 只显示了前 %u 个字节(文件共有 %llu 个字节)。\r\n"
    "后面的内容没有读入:另存到同一个文件会丢失它们。";

// Written in UTF-8; the build compiles these literals to code page 936.
#include "tests/e2e/expected_texts.h"

namespace expected {

const char kMainCaption[] = "Brisoldev1.0";
const char kOpenButton[] = "打开文件";
const char kCheckButton[] = "匹配检查";
const char kSaveButton[] = "另存文件";
const char kNotesButton[] = "说明";
const char kAboutButton[] = "关于";

const char kAboutMessageStart[] = "Brisoldev1.0\r\n";
const char kNotesMessageStart[] =
    "对C语言程序中必须成对出现的()、{}、[]、/**/进行匹配。\r\n注意:\r\n"
    "     当打开文件时,上编辑框每一行开头会自动显示行号\r\n"
    "和'.'   ,   切记行号和'.'不可更改及删除!!\r\n\r\ne-mail : ";

const char kAboutDialogCaption[] = "关于 kestrine";
const char kAboutDialogVersion[] = "kestrine 1.0 版";
const char kAboutDialogOk[] = "确定";

namespace {

const char* Message(FileError cause) {
  switch (cause) {
    case FileError::kFileNotFound: return "没有找到 %1。";
    case FileError::kBadPath: return "%1 中包含无效的路径。";
    case FileError::kAccessDenied: return "对 %1 的存取被拒绝。";
    case FileError::kSharingViolation: return "在存取 %1 时发生共享违例。";
    case FileError::kDiskFull: return "在存取 %1 时磁盘已满。";
  }
  return "";
}

}  // namespace

std::string FileErrorText(FileError cause, std::string_view name) {
  std::string text = Message(cause);
  const std::string shown = name.empty() ? std::string("一未命名文件") : std::string(name);
  return text.replace(text.find("%1"), 2, shown);
}

const char kSaveChangesQuestion[] = "要保存对源文件的修改吗？";

std::string UnencodableQuestion(unsigned count, unsigned line) {
  return "此文本中有 " + std::to_string(count) + " 个字符无法以 GBK 编码保存（第一个在第 " + std::to_string(line) +
         " 行）。\r\n要改用 UTF-8 编码保存吗？";
}

}  // namespace expected

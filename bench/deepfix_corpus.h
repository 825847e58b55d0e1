// A second set of beginners' real programs: the programs of the DeepFix
// dataset (first-year students' C from IIT Kanpur's introductory course,
// written in its web IDE Prutor; every one fails to compile; Apache-2.0),
// as the public repository HengyuanLiu/CompilationErrorCategory keeps them
// in one CSV file (CLACER/DataSet/DataSet_deepfix.csv: program_id, code,
// error classes), read where it lies, never copied into the project.
//
// The code of each row carries a line number before every line ("  7 "):
// it is taken off, so a program's text is what the student typed, each line
// ended by '\n'. The set names no student, so the split into a development
// part and a held-out part goes by the program's id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/beginners_corpus.h"

namespace accuracy {

// Where the CSV file is: `given` (an option's value) when not empty, else
// $KESTRINE_DEEPFIX, else below ~/.cache/kestrine/CompilationErrorCategory
// (a clone of the repository). Either the file or the clone's root will do.
// Empty when none of them holds the file.
std::string FindDeepFixFile(const std::string& given);

// The fields of a CSV text (RFC 4180: quoted fields may hold commas, line
// ends and doubled quotes), row by row; an unterminated quote ends the text.
std::vector<std::vector<std::string>> ParseCsv(std::string_view csv);

// A program's text from the numbered code of a row: the number and the one
// blank after it taken off each line.
std::string UnnumberedCode(std::string_view numbered);

// Every program of the CSV text, in its order, as submissions: `relative`
// is "<program_id>.c", `path` the file's path and the id, the part by the
// id. Rows without an id or code are skipped.
std::vector<Submission> ParseDeepFixPrograms(std::string_view csv, const std::string& file);

}  // namespace accuracy

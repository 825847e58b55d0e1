// The beginners' programs of the accuracy run: every submission of the public
// benchmark C-Pack-IPAs (first-year students' C90 programs for 25
// introductory assignments over five years, every submission of every
// student in order), read where it lies, never copied into the project.
//
// Its layout: all_submissions/year-N/labNN/exNN/stu_NNN/sub_NNN/*.c. A
// student's number is the same in every exercise and year (the benchmark
// keeps one anonymous number per person), so the split into a development
// part and a held-out part goes by that number alone: all of one student's
// programs fall on the same side, whatever the year or the exercise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accuracy {

// Where the benchmark is: `given` (an option's value) when not empty, else
// $KESTRINE_BEGINNERS, else ~/.cache/kestrine/C-Pack-IPAs, else the shared
// copy of the build machines (/work/shared/corpora/c-pack-ipas). Either the
// repository's root or its all_submissions folder will do. Empty when none
// of them holds submissions.
std::string FindBeginnersFolder(const std::string& given);

// The parts of a submission's path below all_submissions.
struct SubmissionPlace {
  std::string exercise;  // "year-1/lab02/ex04"
  std::string student;   // "stu_006"
  int number = 0;        // 5, of "sub_005"
};

// The place named by `relative` ("year-1/lab02/ex04/stu_006/sub_005/x.c"),
// or nullopt for a path of another shape.
std::optional<SubmissionPlace> ParseSubmissionPath(std::string_view relative);

enum class Part : std::uint8_t { kDev, kHeldOut };
constexpr Part kParts[] = {Part::kDev, Part::kHeldOut};
const char* PartName(Part part);  // "dev", "held-out"

// The part of a student, by a hash of the student's name ("stu_006") that
// never changes: about half of the students on each side.
Part PartOfStudent(std::string_view student);

struct Submission {
  std::string path;      // as found
  std::string relative;  // below all_submissions
  SubmissionPlace place;
  Part part = Part::kDev;
  std::string text;
};

// Every submission under `folder` (as FindBeginnersFolder gives it), sorted
// by exercise, student and submission number: a student's submissions to an
// exercise stand together, in the order they were made.
std::vector<Submission> LoadSubmissions(const std::string& folder);

// Whether two submissions are the same student's to the same exercise.
inline bool SameStudentAndExercise(const Submission& a, const Submission& b) {
  return a.place.exercise == b.place.exercise && a.place.student == b.place.student;
}

}  // namespace accuracy

// A stream buffer that writes to a file descriptor and remembers why the
// first write failed (errno), so that kestrine-check can say so: a full
// disk, a closed descriptor or a reader that went away (EPIPE, when SIGPIPE
// is ignored). After a failure every further write fails at once. A
// subclass may send the bytes elsewhere (WriteAll); it must sync() in its
// own destructor, since the one here drains only to its own WriteAll.
#pragma once

#include <streambuf>

class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~FdOutput() override { Drain(); }
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  // 0 while every write succeeded, else the errno of the first failure.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

  // Writes `size` bytes to the descriptor; false (and error() set) on failure.
  virtual bool WriteAll(const char* data, std::size_t size);
  // Records a failure (an errno value), when none was recorded before.
  void Fail(int error) {
    if (error_ == 0) error_ = error;
  }

 private:
  // Writes everything buffered; false on failure.
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

// Files of 16-bit little-endian words, the deal-file listing and the current
// directory, with failures as the DOS error numbers the screens show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum : int {
  PLAT_DOS_OK = 0,
  PLAT_DOS_PATH_NOT_FOUND = 3,
  PLAT_DOS_ACCESS_DENIED = 5,
  PLAT_DOS_NO_MORE_FILES = 18,
  PLAT_DOS_GENERAL_FAILURE = 31,  // every other failure; the screens show no message for it
};

// For tests: from now on files are written, and the current directory moves,
// only inside dir and below it; elsewhere create fails and plat_chdir gives 5.
// "" lifts it.
void plat_files_confine(const std::string& dir);

// Creates or replaces a file. The words go to a temporary file in the same
// directory, which only a successful close renames over the target, so a
// failed save never destroys the old file. Only a regular file is replaced: a
// symbolic link, directory or pipe of that name makes create fail. Each call reports its own failure;
// after one, every later call fails too. Dropped without a successful close,
// the temporary file is removed and the target left as it was.
class PlatWordWriter {
 public:
  PlatWordWriter() = default;
  PlatWordWriter(const PlatWordWriter&) = delete;
  PlatWordWriter& operator=(const PlatWordWriter&) = delete;
  ~PlatWordWriter();
  bool create(const std::string& path);  // false when it cannot be created (or is no regular file)
  bool write(std::int16_t w);
  bool close();

 private:
  bool flush();
  void abandon();
  int fd_ = -1;
  bool failed_ = false;
  std::string path_, tmp_, tmp_abs_;
  unsigned char buf_[256];
  std::size_t n_ = 0;
};

// Reads a file of words; only a regular file is opened, never through a
// symbolic link.
class PlatWordReader {
 public:
  PlatWordReader() = default;
  PlatWordReader(const PlatWordReader&) = delete;
  PlatWordReader& operator=(const PlatWordReader&) = delete;
  ~PlatWordReader();
  bool open(const std::string& path);
  bool read(std::int16_t& w);  // false at the end or on an error
  bool eof();                  // no word left
  bool close();

 private:
  bool fill();
  int fd_ = -1;
  bool failed_ = false;
  unsigned char buf_[256];
  std::size_t pos_ = 0, len_ = 0;
};

// The deal files of the current directory: regular files (not links) named 1
// to 8 characters and ".spl" in any case, sorted. 0, 18 when there is none;
// a directory that cannot be read gives plat_chdir's codes.
int plat_find_spl(std::vector<std::string>& names);
// A name the listing could give: 1 to 8 characters, no "/", and ".spl" in any case.
bool plat_is_spl_name(const std::string& name);

std::string plat_getcwd();                 // absolute; "" when it cannot be told
int plat_chdir(const std::string& path);  // 0, 3, 5 or 31
std::string plat_join_path(const std::string& dir, const std::string& name);

// For tests: from now on every file write fails once this many more bytes have
// gone to disk (a full disk halfway through a save); negative: never.
void plat_files_fail_writes_after(long bytes);

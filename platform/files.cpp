/*
 * Writes and reads files of 16-bit words through small buffers, and wraps directory calls so that
 * failures come back as DOS numbers. A save runs create, write, close: the words collect in a
 * temporary file that close syncs and renames over the target. g_live, guarded by g_live_m, names
 * the temporary files still in use, so that discard_unfinished_saves can delete them when the
 * program ends. create and plat_chdir first ask outside_confinement, whose root has a mutex of its
 * own.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/core.h"

namespace {

// Bytes the tests let through before every write fails; negative: no limit.
std::atomic<long> g_write_budget{-1};

// Loops because ::write may take fewer bytes than offered; p and n advance by what was really
// written.
bool write_all(int fd, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    std::size_t chunk = n;
    const long budget = g_write_budget.load();
    if (budget == 0) {
      errno = ENOSPC;
      return false;
    }
    // With a budget of 100 and 256 bytes to write, 100 go out, the budget drops to 0 and the next
    // pass fails with ENOSPC, so a partial file is left as on a full disk.
    if (budget > 0 && std::size_t(budget) < chunk) chunk = std::size_t(budget);
    const ssize_t k = ::write(fd, p, chunk);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    if (budget > 0) g_write_budget -= long(k);
    p += k;
    n -= std::size_t(k);
  }
  return true;
}

// "a/b.spl" gives "a", "/b.spl" gives "/" and "b.spl" gives ".", so the result can be opened or
// joined as it is.
std::string dir_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::atomic<unsigned> g_tmp_counter{0};

// Temporary files of the saves under way, as absolute paths, so the program's
// end can remove them whatever directory is current by then.
std::mutex g_live_m;
std::set<std::string> g_live;
bool g_ending = false;

std::string absolute_of(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return plat_join_path(plat_getcwd(), path);
}

int dos_code(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return PLAT_DOS_PATH_NOT_FOUND;
    case EACCES:
      return PLAT_DOS_ACCESS_DENIED;
    default:
      return PLAT_DOS_GENERAL_FAILURE;
  }
}

void forget(const std::string& abs) {
  std::lock_guard<std::mutex> g(g_live_m);
  g_live.erase(abs);
}

}  // namespace

PlatWordWriter::~PlatWordWriter() { abandon(); }

// fd_ doubles as the mark of a save under way, so a second call does nothing. The name leaves
// g_live only after the file is unlinked.
void PlatWordWriter::abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(tmp_.c_str());
    forget(tmp_abs_);
  }
}

bool PlatWordWriter::create(const std::string& path) {
  abandon();
  // Set before the checks, so that each early return leaves a writer that refuses words; only the
  // last step clears it.
  failed_ = true;
  n_ = 0;
  if (plat_core::outside_confinement(dir_of(path))) return false;
  path_ = path;
  struct stat st{};
  if (path.empty() || path.back() == '/') return false;
  // Whatever stands there must be a regular file; a symbolic link is not followed.
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  const std::string dir = dir_of(path), base = base_of(path);
  // Held from the g_ending test to the insert: discard_unfinished_saves then either finds the new
  // file in g_live or has already made create refuse.
  std::lock_guard<std::mutex> g(g_live_m);
  if (g_ending) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp_ = plat_join_path(dir, "." + base + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(g_tmp_counter++) + ".tmp");
    // O_EXCL refuses a name that exists, even as a link, so no other file is overwritten. EEXIST
    // moves on to the next counter value; another error ends the attempt.
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) return false;
  }
  if (fd_ < 0) return false;
  tmp_abs_ = absolute_of(tmp_);
  g_live.insert(tmp_abs_);
  failed_ = false;
  return true;
}

bool PlatWordWriter::flush() {
  if (n_ > 0 && !write_all(fd_, buf_, n_)) failed_ = true;
  n_ = 0;
  return !failed_;
}

bool PlatWordWriter::write(std::int16_t w) {
  if (fd_ < 0 || failed_) return false;
  // The buffer holds 128 words, so the 129th triggers the first flush.
  if (n_ + 2 > sizeof buf_ && !flush()) return false;
  const auto u = static_cast<std::uint16_t>(w);
  // Low byte first whatever the machine's byte order: -2 is 0xFFFE and goes out as FE FF.
  buf_[n_++] = static_cast<unsigned char>(u & 0xFF);
  buf_[n_++] = static_cast<unsigned char>(u >> 8);
  return true;
}

bool PlatWordWriter::close() {
  if (fd_ < 0) return false;
  // The data is synced before the rename, so the target's name does not come to stand for words
  // that failed to reach the disk.
  bool ok = !failed_ && flush() && ::fsync(fd_) == 0;
  // ::close stands on the left so that it runs even when ok is already false; otherwise the
  // descriptor would leak.
  ok = (::close(fd_) == 0) && ok;
  fd_ = -1;
  if (ok) ok = ::rename(tmp_.c_str(), path_.c_str()) == 0;
  if (!ok) ::unlink(tmp_.c_str());
  forget(tmp_abs_);
  failed_ = !ok;
  return ok;
}

PlatWordReader::~PlatWordReader() { close(); }

bool PlatWordReader::open(const std::string& path) {
  close();
  failed_ = true;
  pos_ = len_ = 0;
  // Non-blocking, so a pipe or device cannot hold the open; only a regular file
  // is kept, and a symbolic link is not followed.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return false;
  struct stat st{};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    close();
    return false;
  }
  const int fl = ::fcntl(fd_, F_GETFL);
  // O_NONBLOCK served only the open; the reads that follow use an ordinary descriptor.
  if (fl >= 0) ::fcntl(fd_, F_SETFL, fl & ~O_NONBLOCK);
  failed_ = false;
  return true;
}

// Returns true while at least one byte is buffered. At the end of the file it returns false with
// failed_ untouched; a read error sets failed_ as well.
bool PlatWordReader::fill() {
  if (pos_ < len_) return true;
  pos_ = len_ = 0;
  for (;;) {
    const ssize_t k = ::read(fd_, buf_, sizeof buf_);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) failed_ = true;
    if (k <= 0) return false;
    len_ = std::size_t(k);
    return true;
  }
}

bool PlatWordReader::read(std::int16_t& w) {
  if (fd_ < 0 || failed_) return false;
  unsigned char b[2];
  // Fetches byte by byte, because a read may return an odd count and split a word between two
  // fills.
  for (auto& x : b) {
    if (!fill()) {
      // Only the second byte's address differs from b. An end before the first byte is a clean
      // one, and close can still return true.
      if (&x != b) failed_ = true;  // half a word at the end
      return false;
    }
    x = buf_[pos_++];
  }
  w = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
  return true;
}

bool PlatWordReader::eof() {
  // A failed or closed reader reports the end, so a loop that runs until eof stops. Otherwise fill
  // may load bytes but takes none, and the next read gets them.
  if (fd_ < 0 || failed_) return true;
  return !fill();
}

bool PlatWordReader::close() {
  if (fd_ < 0) return false;
  const bool ok = ::close(fd_) == 0 && !failed_;
  fd_ = -1;
  return ok;
}

bool plat_is_spl_name(const std::string& name) {
  // Four characters of extension plus 1 to 8 of name give 5 to 12.
  if (name.size() < 5 || name.size() > 12) return false;
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return false;
  std::string low = name.substr(name.size() - 4);
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return low == ".spl";
}

int plat_find_spl(std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(".");
  if (!d) return dos_code(errno);
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (!plat_is_spl_name(n)) continue;
    // Only what could be opened: a link, pipe or device is left out.
    struct stat st{};
    if (::lstat(n.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names.empty() ? PLAT_DOS_NO_MORE_FILES : PLAT_DOS_OK;
}

std::string plat_getcwd() {
  std::error_code ec;
  const auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

int plat_chdir(const std::string& path) {
  if (plat_core::outside_confinement(path)) return PLAT_DOS_ACCESS_DENIED;
  if (::chdir(path.c_str()) == 0) return PLAT_DOS_OK;
  return dos_code(errno);
}

void plat_files_fail_writes_after(long bytes) { g_write_budget = bytes; }

std::string plat_join_path(const std::string& dir, const std::string& name) {
  // An empty dir must not add a slash, which would turn a relative name into one at the root.
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

void plat_core::discard_unfinished_saves() {
  std::lock_guard<std::mutex> g(g_live_m);
  // Set under the same lock as the deletion, so no save can slip in after the list has been
  // emptied.
  g_ending = true;
  for (const std::string& t : g_live) ::unlink(t.c_str());
  g_live.clear();
}

namespace {
std::mutex g_confine_m;
std::filesystem::path g_confine;  // empty: no confinement
}  // namespace

void plat_files_confine(const std::string& dir) {
  std::error_code ec;
  std::filesystem::path root;
  if (!dir.empty()) root = std::filesystem::weakly_canonical(std::filesystem::absolute(dir, ec), ec);
  std::lock_guard<std::mutex> g(g_confine_m);
  g_confine = root;
}

bool plat_core::outside_confinement(const std::string& path) {
  std::lock_guard<std::mutex> g(g_confine_m);
  if (g_confine.empty()) return false;
  std::error_code ec;
  // Links and ".." resolved, so neither leads out.
  const auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path.empty() ? "." : path, ec), ec);
  // A path that cannot be resolved counts as outside.
  if (ec) return true;
  // Compares whole components: under a root /a/b, /a/b/c gives "c" and is inside, while /a/bc
  // gives "../bc" and is outside.
  const auto rel = p.lexically_relative(g_confine);
  return rel.empty() || *rel.begin() == "..";
}

/*
 * Collects a print job in memory and delivers it in one go. Lines and form feeds are appended to
 * one string under a mutex; ending the job swaps that string out, then either appends it to the
 * printer file or feeds it to `lp` through plat_spawn. The readiness check follows the same
 * choice: it opens the file, or asks `lpstat` and reads the answer. A job that fails to go out is
 * not put back.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern char** environ;

namespace {

std::mutex g_m;
std::string g_job;

// Loops because write may take only part of the data. An interrupted call is repeated, any other
// failure gives false, and an empty string succeeds without a write.
bool write_all(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    const ssize_t k = ::write(fd, s.data() + done, s.size() - done);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    done += std::size_t(k);
  }
  return true;
}

const char* printer_file() {
  const char* f = std::getenv("ZELVORA_PRINTER_FILE");
  // A variable set to the empty string counts as unset.
  return f && *f ? f : nullptr;
}

}  // namespace

int plat_spawn(const std::vector<std::string>& argv, const std::string& input, std::string* out, bool c_locale) {
  if (argv.empty()) return 127;
  // A command that stops reading must not end this program.
  static std::once_flag pipe_once;
  std::call_once(pipe_once, [] { ::signal(SIGPIPE, SIG_IGN); });
  int in[2] = {-1, -1}, outp[2] = {-1, -1};
  // Close-on-exec keeps the original pipe ends out of the child. If it inherited the write end of
  // its own input, it would never see end of file.
  if (::pipe2(in, O_CLOEXEC) != 0) return 127;
  if (out && ::pipe2(outp, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return 127;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  if (out) {
    posix_spawn_file_actions_adddup2(&fa, outp[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> envs;
  // "LANG" is compared as a prefix, so LANGUAGE is dropped as well. With every LC_ entry gone, the
  // LC_ALL=C added below is the only one.
  for (char** e = environ; e && *e; ++e)
    if (!c_locale || (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG", 4) != 0)) envs.emplace_back(*e);
  if (c_locale) envs.emplace_back("LC_ALL=C");
  std::vector<char*> envp;
  // The pointers are taken only once envs is complete, since a growing vector may move its
  // strings.
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  ::close(in[0]);
  // The parent's copy of the write end has to go, or the read loop below would wait for an end of
  // file that never comes.
  if (out) ::close(outp[1]);
  if (rc != 0) {
    ::close(in[1]);
    if (out) ::close(outp[0]);
    return 127;
  }
  write_all(in[1], input);
  ::close(in[1]);
  if (out) {
    out->clear();
    char buf[512];
    for (;;) {
      const ssize_t k = ::read(outp[0], buf, sizeof buf);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) break;
      out->append(buf, std::size_t(k));
    }
    ::close(outp[0]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 127;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Follows the shell's convention: a child killed by signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}

bool plat_printer_ready() {
  if (const char* f = printer_file()) {
    const int fd = ::open(f, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }
  std::string answer;
  if (plat_spawn({"lpstat", "-d"}, "", &answer, true) != 0) return false;
  // rfind from position 0 is a starts-with test. The C locale requested above keeps the wording
  // untranslated.
  return answer.rfind("system default destination:", 0) == 0;
}

void plat_printer_write(const std::string& line) {
  std::lock_guard<std::mutex> g(g_m);
  g_job += line;
  g_job += '\n';
}

void plat_printer_formfeed() {
  std::lock_guard<std::mutex> g(g_m);
  g_job += '\f';
}

int plat_printer_end() {
  std::string job;
  {
    std::lock_guard<std::mutex> g(g_m);
    // Swapping empties g_job under the lock, so the slow delivery runs without holding up writers
    // of the next job.
    job.swap(g_job);
  }
  if (job.empty()) return 0;
  if (const char* f = printer_file()) {
    const int fd = ::open(f, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return 1;
    const bool ok = write_all(fd, job);
    // close stands first so that it runs even after a failed write; its own failure also counts as
    // a failed job.
    return (::close(fd) == 0 && ok) ? 0 : 1;
  }
  return plat_spawn({"lp", "-s"}, job);
}

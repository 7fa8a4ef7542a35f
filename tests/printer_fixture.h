// The printer as the tests see it: print jobs go to a file of a fresh
// directory (the printer's file seam), or to stand-ins for the spooler's
// commands first on the PATH; the environment is put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fixture {

class PrinterSeam {
 public:
  PrinterSeam() {
    char tmpl[] = "/tmp/zelvora_printout_XXXXXX";
    if (::mkdtemp(tmpl)) dir_ = tmpl;
    path_ = saved("PATH");
    file_ = saved("ZELVORA_PRINTER_FILE");
    to_file();
  }
  ~PrinterSeam() {
    restore("PATH", path_);
    restore("ZELVORA_PRINTER_FILE", file_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  PrinterSeam(const PrinterSeam&) = delete;
  PrinterSeam& operator=(const PrinterSeam&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path out() const { return dir_ / "printed.txt"; }

  // Jobs are appended to out().
  void to_file() { ::setenv("ZELVORA_PRINTER_FILE", out().c_str(), 1); }
  // A file that cannot be written: the printer is not ready.
  void to_nowhere() { ::setenv("ZELVORA_PRINTER_FILE", (dir_ / "no/such/dir/x").c_str(), 1); }
  // The spooler's commands instead: a stand-in script for name, first on the PATH.
  void fake(const std::string& name, const std::string& body) {
    ::unsetenv("ZELVORA_PRINTER_FILE");
    const auto p = dir_ / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    ::setenv("PATH", (dir_.string() + ":" + path_.value_or("")).c_str(), 1);
  }

  std::string printed() const { return slurp(out()); }
  // What was printed, line by line.
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(printed());
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  static std::optional<std::string> saved(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& v) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::filesystem::path dir_;
  std::optional<std::string> path_, file_;
};

}  // namespace fixture

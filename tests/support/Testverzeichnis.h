// A fresh directory for one test, removed with everything in it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class TTestverzeichnis {
public:
  TTestverzeichnis() {
    // The process id and the counter keep names apart across parallel test processes and within
    // one process.
    pfad_ = std::filesystem::temp_directory_path() /
            ("mietspiegel_test_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler_++));
    std::filesystem::create_directories(pfad_);
  }
  // Copying is deleted, so each directory is removed once.
  ~TTestverzeichnis() { std::filesystem::remove_all(pfad_); }
  TTestverzeichnis(const TTestverzeichnis&) = delete;
  TTestverzeichnis& operator=(const TTestverzeichnis&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }
  std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }
  // The names in it, as bytes, sorted.
  std::vector<std::string> Inhalt() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(pfad_))
      namen.push_back(e.path().filename());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(namen.begin(), namen.end());
    return namen;
  }

private:
  static inline int zaehler_ = 0;
  std::filesystem::path pfad_;
};

// Stand-ins for the platform in tests and fuzzing: files held in memory, a
// screen captured in a string, and a console that answers from a script.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace gamrec {

// A folder of files held in memory, by name.
class MemoryFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  std::string folder = "/games";

  std::vector<std::string> names(std::string_view beginning = {}) override {
    std::vector<std::string> names;
    for (const auto& entry : files)
      if (beginsFolded(entry.first, beginning)) names.push_back(entry.first);
    return names;
  }
  std::string folderPath() override { return folder; }
  std::optional<ByteStream> open(const std::string& name) override {
    std::optional<std::string> found = lookup(name);
    if (!found) return std::nullopt;
    const std::string& content = files[*found];
    return ByteStream{std::make_unique<std::istringstream>(content), content.size()};
  }
  std::string stamp(const std::string& name) override {
    std::optional<std::string> found = lookup(name);
    if (!found) return "";
    const std::string& content = files[*found];
    return std::to_string(content.size()) + ":" + std::to_string(std::hash<std::string>{}(content));
  }
  std::optional<std::string> contents(const std::string& diskName) override {
    const auto found = files.find(diskName);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  void replace(const std::string& diskName, std::string_view content,
               const std::string& backupName) override {
    if (!backupName.empty()) files[backupName] = files[diskName];
    files[diskName] = std::string(content);
  }
};

// A transcript-mode screen whose output is kept in `text()`.
class CapturedScreen {
 public:
  Screen& screen() { return screen_; }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  Screen screen_{out_, false};
};

// Answers from a list of lines; ends like standard input after the last one.
class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  std::optional<std::string> readLine() override {
    if (next_ >= answers_.size()) return std::nullopt;
    return answers_[next_++];
  }
  bool needsEcho() const override { return true; }
  size_t answersUsed() const { return next_; }

 private:
  std::vector<std::string> answers_;
  size_t next_ = 0;
};

}  // namespace gamrec

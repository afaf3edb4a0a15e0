#include "textio/readers.h"

#include "driver/run_end.h"

namespace gamrec {

namespace {

constexpr int kEnd = -1;

// After a carriage return: a line feed directly after it belongs to it.
void consumeLineFeed(InputFile& file) {
  int c = file.get();
  if (c != '\n' && c != kEnd) file.unget(c);
}

std::string readQuoted(InputFile& file) {
  std::string field;
  for (int c = file.get(); c != '"' && c != kEnd; c = file.get()) field += static_cast<char>(c);
  int c = file.get();
  while (c == ' ') c = file.get();
  if (c == '\r') {
    consumeLineFeed(file);
  } else if (c != ',' && c != kEnd) {
    file.unget(c);
  }
  return field;
}

std::string readPlain(InputFile& file, int c) {
  std::string field;
  bool afterDroppedLineFeed = false;
  for (; c != kEnd && c != ','; c = file.get()) {
    if (c == '\n') {
      afterDroppedLineFeed = true;
      continue;
    }
    if (c == '\r') {
      if (afterDroppedLineFeed) {
        afterDroppedLineFeed = false;
        continue;
      }
      consumeLineFeed(file);
      break;
    }
    afterDroppedLineFeed = false;
    field += static_cast<char>(c);
  }
  return cleanField(field);
}

}  // namespace

std::string cleanField(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  if (text.front() == '"') {
    text.remove_prefix(1);
    return std::string(text.substr(0, text.find('"')));
  }
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(0, last + 1));
}

std::string readField(InputFile& file) {
  int c = file.get();
  while (c == ' ') c = file.get();
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  if (c == '"') return readQuoted(file);
  return readPlain(file, c);
}

std::string readLine(InputFile& file) {
  int c = file.get();
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  std::string line;
  bool afterLoneLineFeed = false;
  for (; c != kEnd; c = file.get()) {
    if (c == '\r' && !afterLoneLineFeed) {
      consumeLineFeed(file);
      break;
    }
    afterLoneLineFeed = c == '\n';
    line += static_cast<char>(c);
  }
  return line;
}

std::string askField(Screen& screen, Console& console, std::string_view prompt) {
  for (;;) {
    screen.item(prompt);
    screen.item("? ");
    std::optional<std::string> line = console.readLine();
    if (!line) throw RunEnd(ExitStatus::kNoAnswer, {"No answer: standard input ended"});
    if (console.needsEcho()) {
      screen.echo(*line);
    } else if (screen.terminal()) {
      screen.enterPressed();
    } else {
      screen.endLine();
    }

    // The answer, and whether anything stands after it that makes it a list.
    std::string_view text = *line;
    size_t start = text.find_first_not_of(" \t\n");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    bool refused;
    if (text.starts_with('"')) {
      size_t close = text.find('"', 1);
      refused = close != std::string_view::npos &&
                text.substr(close + 1).find_first_not_of(" \t") != std::string_view::npos;
    } else {
      refused = text.find(',') != std::string_view::npos;
    }
    // An accepted plain answer holds no comma; a quoted one keeps its commas.
    if (!refused) return cleanField(text);
    screen.freshRow();
    screen.item("Redo from start");
    screen.freshRow();
  }
}

}  // namespace gamrec

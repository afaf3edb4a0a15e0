#include <fcntl.h>
#include <io.h>

#include "platform/names.h"
#include "platform/terminal.h"
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <streambuf>
#include <string>

namespace gamrec {

namespace {

// Whether `handle` is a console; its mode, if so.
bool isConsole(HANDLE handle, DWORD& mode) {
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The console's output mode as it was before the tool turned the sequences on,
// given back when the tool ends, so that the console is left as it was found.
struct ConsoleModeRestorer {
  HANDLE handle = nullptr;
  DWORD mode = 0;
  ~ConsoleModeRestorer() {
    if (handle != nullptr) SetConsoleMode(handle, mode);
  }
};
ConsoleModeRestorer restorer;

// Standard error on a console. Its lines are UTF-8, as the names of the
// folder and the files in them are, and a console shows them right only when
// given them as Unicode; written as bytes, they would be shown in the
// console's code page. An incomplete character waits for the rest of it.
class ConsoleTextBuffer : public std::streambuf {
 public:
  explicit ConsoleTextBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pending_ += traits_type::to_char_type(c);
      if (c == '\n') sync();
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    pending_.append(text, static_cast<size_t>(n));
    return n;
  }
  int sync() override {
    const size_t complete = pending_.size() - incompleteTail();
    if (complete == 0) return 0;
    const int size = static_cast<int>(complete);
    const int n = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(), n);
    DWORD written = 0;
    WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    pending_.erase(0, complete);
    return 0;
  }

 private:
  // How many bytes at the end begin a character that has not come whole yet.
  size_t incompleteTail() const {
    for (size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
      const auto c = static_cast<unsigned char>(pending_[pending_.size() - back]);
      if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
      const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      return length > back ? back : 0;
    }
    return 0;
  }

  HANDLE console_;
  std::string pending_;
};

// Standard input on a console: the lines typed, as the console keeps them, in
// Unicode, passed on as UTF-8. Read as bytes they would come in the console's
// code page, in which a name typed with letters beyond ASCII is another name
// than the same name given on the command line.
class ConsoleInputBuffer : public std::streambuf {
 public:
  explicit ConsoleInputBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    while (gptr() == egptr()) {
      wchar_t typed[1024];
      DWORD n = 0;
      if (ReadConsoleW(console_, typed, static_cast<DWORD>(std::size(typed)), &n, nullptr) == 0 ||
          n == 0)
        return traits_type::eof();
      std::wstring wide = pendingHalf_ + std::wstring(typed, n);
      pendingHalf_.clear();
      // The first half of a character that comes in two waits for the other.
      if (wide.back() >= 0xD800 && wide.back() <= 0xDBFF) {
        pendingHalf_ = wide.back();
        wide.pop_back();
      }
      text_ = nameOf(std::filesystem::path(wide));
      setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  HANDLE console_;
  std::wstring pendingHalf_;
  std::string text_;
};

// The answers typed at a console: its operator sees them as typed, and ends
// them with a line of Control-Z alone.
class TypedAnswers : public Console {
 public:
  explicit TypedAnswers(HANDLE console) : buffer_(console) {}
  std::optional<std::string> readLine() override { return lines_.readLine(); }
  bool needsEcho() const override { return false; }

 private:
  ConsoleInputBuffer buffer_;
  std::istream in_{&buffer_};
  StreamConsole lines_{in_, false, true};
};

}  // namespace

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (isConsole(error, mode)) {
    // Never destroyed: standard error is written to until the very end.
    static auto* const buffer = new ConsoleTextBuffer(error);
    std::cerr.rdbuf(buffer);
  }
}

// A console is a terminal. A pipe, a file or the NUL device is not (the C
// library's _isatty would take NUL, a character device, for one).
bool standardInputIsTerminal() {
  DWORD mode = 0;
  return isConsole(GetStdHandle(STD_INPUT_HANDLE), mode);
}

std::unique_ptr<Console> standardInputConsole() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (isConsole(input, mode)) return std::make_unique<TypedAnswers>(input);
  return std::make_unique<StreamConsole>(std::cin, true);
}

// The console shows the sequences once asked to (Windows 10 and later). An
// older console, which would print them as text, counts as no terminal.
bool standardOutputIsTerminal() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!isConsole(handle, mode)) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  if (SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) return false;
  if (restorer.handle == nullptr) {
    restorer.handle = handle;
    restorer.mode = mode;
  }
  return true;
}

}  // namespace gamrec

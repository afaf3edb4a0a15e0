#include "platform/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace gamrec {
namespace {

using namespace std::string_literals;

// Every line the console gives until input ends.
std::vector<std::string> answersOf(const std::string& input, bool controlZEnds = false) {
  std::istringstream in(input);
  StreamConsole console(in, true, controlZEnds);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = console.readLine()) lines.push_back(*line);
  return lines;
}

TEST(StreamConsole, RemovesLineEnds) {
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\n\r\n", {"", ""}},        // empty answers are answers
      {"a\nlast", {"a", "last"}},  // a last line without line end still counts
      {"a\r\r\n", {"a\r"}},        // only one CR belongs to the line end
      {"a\rb\n", {"a\rb"}},
      {"a\r", {"a"}},  // a CR as the last byte of the input ends the line
  };
  for (const auto& c : cases) EXPECT_EQ(answersOf(c.input), c.lines) << c.input;
}

TEST(StreamConsole, DropsCodeZero) {
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\0e\n"s, {"ae"}},
      {"\0\n"s, {""}},  // an answer of only code 0 is the empty answer
      {"US\0TR\r\n"s, {"USTR"}},
      {"a\r\0\n"s, {"a"}},  // the CR still belongs to the line end
      {"\0\0"s, {}},        // nothing but code 0 after the last line end: input has ended
      {"a\n\0"s, {"a"}},
      {"x\0"s, {"x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(answersOf(c.input), c.lines) << c.input;
}

// A console's operator ends the input with Control-Z alone on a line (as
// typed on Windows, with its line end); a Control-Z with anything else on its
// line stays in the answer, and input that no console types (a file, a pipe)
// keeps every Control-Z.
TEST(StreamConsole, ALineOfControlZAloneEndsAConsolesInput) {
  const struct {
    std::string input;
    std::vector<std::string> typed;  // read from such a console
    std::vector<std::string> piped;  // read from a file or pipe
  } cases[] = {
      {"\x1a\r\n", {}, {"\x1a"}},
      {"\x1a\n", {}, {"\x1a"}},
      {"\x1a", {}, {"\x1a"}},
      {"EF\r\n\x1a\r\nusef\r\n", {"EF"}, {"EF", "\x1a", "usef"}},
      {"a\x1a\r\n", {"a\x1a"}, {"a\x1a"}},
      {"\x1a\x1a\r\n", {"\x1a\x1a"}, {"\x1a\x1a"}},
      {"\x1a \r\n", {"\x1a "}, {"\x1a "}},
      {"\x1a\0\r\n"s, {}, {"\x1a"}},  // code 0 is as if it were not typed
      {"\r\n", {""}, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answersOf(c.input, true), c.typed) << c.input;
    EXPECT_EQ(answersOf(c.input, false), c.piped) << c.input;
  }
}

TEST(StreamConsole, GivesNothingOnceInputHasEnded) {
  std::istringstream in("a\n");
  StreamConsole console(in, false);
  EXPECT_FALSE(console.needsEcho());
  EXPECT_EQ(console.readLine(), "a");
  EXPECT_EQ(console.readLine(), std::nullopt);
  EXPECT_EQ(console.readLine(), std::nullopt);
}

// Input that ends after each of its pieces, as a terminal does at each
// Control-D, and goes on after it.
class PiecesTyped : public std::streambuf {
 public:
  explicit PiecesTyped(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ >= pieces_.size() || ended_) {
      ended_ = false;  // the end of one piece; the next comes after it
      return traits_type::eof();
    }
    std::string& piece = pieces_[next_++];
    ended_ = true;
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> pieces_;
  size_t next_ = 0;
  bool ended_ = false;
};

// At a terminal an end of input answers one question alone: the next question
// reads the terminal again. From a file, the end is the end.
TEST(StreamConsole, AtATerminalAnEndOfInputEndsOneQuestion) {
  for (bool terminal : {false, true}) {
    PiecesTyped typed({"a\n", "b\n"});
    std::istream in(&typed);
    StreamConsole console(in, !terminal);
    EXPECT_EQ(console.readLine(), "a") << terminal;
    EXPECT_EQ(console.readLine(), std::nullopt) << terminal;  // Control-D
    EXPECT_EQ(console.readLine(), terminal ? std::optional<std::string>("b") : std::nullopt);
  }
}

}  // namespace
}  // namespace gamrec

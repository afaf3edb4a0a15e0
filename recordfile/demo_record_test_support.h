// The record file of the demo game that the tests of several subsystems
// expect: a standard game drawn between Austria and England in F1902.
#pragma once

#include <string>
#include <vector>

namespace gamrec {

// The 80 lines of demo1.gam, in order.
inline std::vector<std::string> demoLines() {
  std::vector<std::string> lines = {
      "demo1",
      "USTR      XXDemo Game",
      "",
      "12345",
      "aa000AXXW-P-XX              A0",
      "AXX 18 ",
      " 1 ",
      " 1 ",
      "gm1",
      "x0",
      " 1900 ",
      " 1902 ",
      "9507XX9412",
      "F",
      "1902",
      "AE draw in F1902",
      " 2 ",
      " 1 ",
      " 1 ",
      " 2 ",
      " 1 ",
      " 1 ",
      " 1 ",
      " 1 ",
      "p1",
      "x1",
      " 1900 ",
      " 1902 ",
      "DRAW: AE draw in F1902",
      "p2",
      "x2",
      " 1900 ",
      " 1902 ",
      "DRAW: AE draw in F1902",
      "p3",
      "x3",
      " 1900 ",
      " 1902 ",
      "Repl 02: AE draw in F1902",
      "p4",
      "x4",
      " 1902 ",
      " 1902 ",
      "Elim 02: AE draw in F1902",
  };
  for (const char* who : {"5", "6", "7", "8"}) {
    for (const std::string& line :
         {std::string("p") + who, std::string("x") + who, std::string(" 1900 "),
          std::string(" 1902 "), std::string("Surv: AE draw in F1902")})
      lines.push_back(line);
  }
  for (const char* line : {" 1901 ", " 5 ", " 5 ", " 5 ", " 5 ", " 4 ", " 6 ", " 4 ", " 1902 ",
                           " 6 ", " 6 ", " 0 ", " 6 ", " 5 ", " 7 ", " 4 "})
    lines.push_back(line);
  return lines;
}

// The same lines, each ended by CR LF as in the file.
inline std::string demoRecordFile() {
  std::string text;
  for (const std::string& line : demoLines()) text += line + "\r\n";
  return text;
}

}  // namespace gamrec

#include "varparm/reference_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fakes.h"
#include "platform/files.h"
#include "record/run_end.h"
#include "record/test_support.h"

namespace gamrec {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

ReferenceList judgesFrom(const std::string& content, const std::string& fileName = "judge.h") {
  MemoryFiles files;
  files.files[fileName] = content;
  return loadJudgeList(files);
}

ReferenceList variantsFrom(const std::string& content, const std::string& fileName = "variant.h") {
  MemoryFiles files;
  files.files[fileName] = content;
  return loadVariantList(files);
}

long count(const ReferenceList& list) { return static_cast<long>(list.entries.size()); }

// The number (from 1) of the entry that find gives, 0 for none.
long numberFound(const ReferenceList& list, const std::string& code) {
  const ReferenceList::Entry* entry = list.find(code);
  return entry ? entry - list.entries.data() + 1 : 0;
}

// The name of the entry that find gives, "kept" for none.
std::string nameFound(const ReferenceList& list, const std::string& code) {
  const ReferenceList::Entry* entry = list.find(code);
  return entry ? entry->name : "kept";
}

// The lines of the run end that `load` raises, "" when it loads without one.
std::string endLinesOf(const std::function<void()>& load) {
  const std::optional<RunEnd> end = runEndOf(load);
  if (!end) return "";
  EXPECT_EQ(end->status(), ExitStatus::kError);
  return joined(end->lines(), "|");
}

TEST(JudgeList, LoadsTheRecordsBeforeTheSentinel) {
  const struct {
    const char* content;
    long count;
    Entries entries;                  // entries 1 to count, in order
    std::vector<const char*> misses;  // codes that find must not find
  } cases[] = {
      {"USTR,description one\r\nCAMA,description two\r\nZZZZ,end\r\n",
       2,
       {{"USTR", "description one"}, {"CAMA", "description two"}},
       {"ZZZZ"}},
      // Without a sentinel the last record read is not counted.
      {"USTR,description one\r\nCAMA,description two\r\n",
       1,
       {{"USTR", "description one"}},
       {"CAMA"}},
      {"ZZZZ,end\r\nUSTR,one\r\n", 0, {}, {"USTR", "ZZZZ"}},
      // An empty file has no entries, as one with the sentinel alone.
      {"", 0, {}, {"USTR", ""}},
      // Nothing but blanks left counts as the end of the file.
      {"   ", 0, {}, {""}},
      // Nothing after the sentinel is read: a full record, a half record, an
      // unclosed quote, empty lines.
      {"USTR,one\r\nZZZZ,end\r\nCAMA,two\r\n", 1, {{"USTR", "one"}}, {"CAMA"}},
      {"USTR,one\r\nZZZZ,end\r\nCAMA", 1, {{"USTR", "one"}}, {"CAMA"}},
      {"USTR,one\r\nZZZZ,end\r\n\"never closed, \r\n", 1, {{"USTR", "one"}}, {}},
      {"USTR,one\r\nZZZZ,end\r\n\r\n\r\n", 1, {{"USTR", "one"}}, {}},
      // The last line needs no line end.
      {"USTR,one\r\nZZZZ,end", 1, {{"USTR", "one"}}, {}},
      // Unix line ends read like CR LF.
      {"USTR,description one\nCAMA,description two\nZZZZ,end\n",
       2,
       {{"USTR", "description one"}, {"CAMA", "description two"}},
       {}},
      // Line breaks only end fields: one record may spread over several lines.
      {"USTR\r\ndescription one\r\nCAMA\r\ndescription two\r\nZZZZ\r\nend\r\n",
       2,
       {{"USTR", "description one"}, {"CAMA", "description two"}},
       {}},
      {"USTR,\"one, with a comma\"\r\nZZZZ,end\r\n", 1, {{"USTR", "one, with a comma"}}, {}},
      // Fields are trimmed, codes included.
      {"  USTR  ,  one  \r\n ZZZZ ,end\r\n", 1, {{"USTR", "one"}}, {}},
      // Only the exact sentinel code ends the list; a lower-case one is a judge.
      {"zzzz,lower\r\nUSTR,one\r\nZZZZ,end\r\n", 2, {{"zzzz", "lower"}, {"USTR", "one"}}, {"ZZZZ"}},
      // Codes are compared exactly.
      {"USTR,one\r\nZZZZ,end\r\n", 1, {{"USTR", "one"}}, {"ustr", "USTR ", "UST"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const ReferenceList r = judgesFrom(c.content);
    EXPECT_EQ(count(r), c.count);
    for (size_t i = 0; i < c.entries.size() && i < r.entries.size(); ++i) {
      const long k = static_cast<long>(i) + 1;
      EXPECT_EQ(r.entries[i].code, c.entries[i].first) << k;
      EXPECT_EQ(r.entries[i].name, c.entries[i].second) << k;
      EXPECT_EQ(numberFound(r, c.entries[i].first), k);
    }
    for (const char* code : c.misses) EXPECT_EQ(numberFound(r, code), 0) << code;
  }
}

TEST(JudgeList, DuplicateCodeFindsTheFirstEntry) {
  const ReferenceList r = judgesFrom("USTR,first\r\nCAMA,other\r\nUSTR,second\r\nZZZZ,end\r\n");
  EXPECT_EQ(count(r), 3);
  EXPECT_EQ(numberFound(r, "USTR"), 1);
}

TEST(VariantList, LoadsCodeAndNameAndDropsTheMiddleField) {
  const struct {
    const char* content;
    long count;
    Entries entries;
    std::vector<const char*> misses;  // codes that the lookup must not find
  } cases[] = {
      {"aa000A,std,Standard\r\nab000A,jug,Juggernaut\r\nzz999Z,0,end\r\n",
       2,
       {{"aa000A", "Standard"}, {"ab000A", "Juggernaut"}},
       {}},
      {"zz999Z,0,end\r\naa000A,std,Standard\r\n", 0, {}, {"aa000A"}},
      {"", 0, {}, {"aa000A", ""}},
      {"aa000A,std,Standard\r\nab000A,jug,Juggernaut\r\n", 1, {{"aa000A", "Standard"}}, {"ab000A"}},
      // The middle field may be anything, even the sentinel code or a quoted
      // text with commas: it is never looked at.
      {"aa000A,zz999Z,Standard\r\nab000A,\"a, b, c\",Juggernaut\r\nzz999Z,0,end\r\n",
       2,
       {{"aa000A", "Standard"}, {"ab000A", "Juggernaut"}},
       {}},
      {"aa000A,std,\"Standard, Gunboat\"\r\nzz999Z,0,end\r\n",
       1,
       {{"aa000A", "Standard, Gunboat"}},
       {}},
      {"aa000A\r\nstd\r\nStandard\r\nzz999Z\r\n0\r\nend\r\n", 1, {{"aa000A", "Standard"}}, {}},
      // An unquoted comma in a name starts the next record early: every later
      // field moves by one place, and here the sentinel code lands in a middle field.
      {"aa000A,std,Standard, Gunboat\r\nab000A,jug,Juggernaut\r\nzz999Z,0,end\r\nzz999Z,0\r\n",
       3,
       {{"aa000A", "Standard"}, {"Gunboat", "jug"}, {"Juggernaut", "0"}},
       {"ab000A", "end"}},
      {"ZZ999Z,0,upper\r\naa000A,std,Standard\r\nzz999Z,0,end\r\n",
       2,
       {{"ZZ999Z", "upper"}, {"aa000A", "Standard"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const ReferenceList r = variantsFrom(c.content);
    EXPECT_EQ(count(r), c.count);
    for (size_t i = 0; i < c.entries.size() && i < r.entries.size(); ++i) {
      const long k = static_cast<long>(i) + 1;
      EXPECT_EQ(r.entries[i].code, c.entries[i].first) << k;
      EXPECT_EQ(r.entries[i].name, c.entries[i].second) << k;
      EXPECT_EQ(nameFound(r, c.entries[i].first), c.entries[i].second);
    }
    // The sentinel is read but never found.
    EXPECT_EQ(nameFound(r, "zz999Z"), "kept");
    for (const char* code : c.misses) EXPECT_EQ(nameFound(r, code), "kept") << code;
  }
}

TEST(VariantList, LookupIsExactAndTheFirstEntryWins) {
  const ReferenceList r = variantsFrom(
      "aa000A,std,Standard\r\naa000A,std,Second Standard\r\nab000A,jug,Juggernaut\r\n"
      "zz999Z,0,end\r\n");
  const struct {
    const char* code;
    const char* name;
  } cases[] = {
      {"aa000A", "Standard"}, {"ab000A", "Juggernaut"}, {"AA000A", "kept"},
      {"aa000a", "kept"},     {"aa000", "kept"},        {"", "kept"},
  };
  for (const auto& c : cases) EXPECT_EQ(nameFound(r, c.code), c.name) << c.code;
}

TEST(VariantList, LookupInAListWithoutEntriesKeepsTheName) {
  // A sentinel-only list and an empty one.
  for (const char* content : {"zz999Z,0,end\r\naa000A,std,Standard\r\n", ""}) {
    const ReferenceList r = variantsFrom(content);
    EXPECT_EQ(r.find("aa000A"), nullptr) << content;
    EXPECT_EQ(r.find(""), nullptr) << content;
  }
}

TEST(ReferenceFiles, RunEndsWhenAFileIsMissingOrCutOff) {
  const struct {
    const char* fileName;  // the file the test holds; "" for none
    const char* content;
    bool variants;  // load variant.h, else judge.h
    const char* end;
  } cases[] = {
      {"", "", true, "File not found: variant.h|"},
      {"", "", false, "File not found: judge.h|"},
      {"variant.bak", "zz999Z,0,end\r\n", true, "File not found: variant.h|"},
      {"judge.h2", "ZZZZ,end\r\n", false, "File not found: judge.h|"},
      // A sentinel code alone on the last line is a record cut off.
      {"judge.h", "USTR,one\r\nZZZZ\r\n", false, "Input past end of file: judge.h|"},
      {"judge.h", "USTR", false, "Input past end of file: judge.h|"},
      {"variant.h", "aa000A,std,Standard\r\nzz999Z,0\r\n", true,
       "Input past end of file: variant.h|"},
      {"variant.h", "aa000A,std\r\n", true, "Input past end of file: variant.h|"},
      // An unquoted comma shifts the records, so the sentinel record is cut off.
      {"judge.h", "USTR,Big, small\r\nCAMA,two\r\nZZZZ,end\r\n", false,
       "Input past end of file: judge.h|"},
      // An empty line is a field, not the end of the file.
      {"judge.h", "USTR,one\r\nCAMA,two\r\n\r\n", false, "Input past end of file: judge.h|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fileName) + ": " + c.content);
    MemoryFiles files;
    if (*c.fileName != '\0') files.files[c.fileName] = c.content;
    EXPECT_EQ(endLinesOf([&] {
                if (c.variants) {
                  loadVariantList(files);
                } else {
                  loadJudgeList(files);
                }
              }),
              c.end);
  }
}

TEST(ReferenceFiles, FileNamesAreFoundInAnyLetterCase) {
  EXPECT_EQ(count(variantsFrom("aa000A,std,Standard\r\nzz999Z,0,end\r\n", "VARIANT.H")), 1);
  EXPECT_EQ(count(judgesFrom("USTR,one\r\nZZZZ,end\r\n", "Judge.H")), 1);

  // An exact match wins over one in another case.
  MemoryFiles files;
  files.files["JUDGE.H"] = "USTR,upper\r\nZZZZ,end\r\n";
  files.files["judge.h"] = "CAMA,exact\r\nZZZZ,end\r\n";
  EXPECT_EQ(numberFound(loadJudgeList(files), "CAMA"), 1);
}

// The lists grow: a keeper's file may hold any number of records.
TEST(ReferenceFiles, LongListsLoadWhole) {
  std::string variants;
  for (int i = 1; i <= 100; ++i)
    variants += "v" + std::to_string(1000 + i) + ",x,Variant " + std::to_string(i) + "\r\n";
  variants += "zz999Z,0,end\r\n";
  const ReferenceList v = variantsFrom(variants);
  EXPECT_EQ(count(v), 100);
  EXPECT_EQ(nameFound(v, "v1001"), "Variant 1");
  EXPECT_EQ(nameFound(v, "v1061"), "Variant 61");
  EXPECT_EQ(nameFound(v, "v1100"), "Variant 100");

  std::string judges;
  for (int i = 1; i <= 80; ++i) judges += "J" + std::to_string(100 + i) + ",Judge\n";
  judges += "ZZZZ,end\n";
  const ReferenceList j = judgesFrom(judges);
  EXPECT_EQ(count(j), 80);
  EXPECT_EQ(numberFound(j, "J151"), 51);
  EXPECT_EQ(numberFound(j, "J180"), 80);
}

}  // namespace
}  // namespace gamrec

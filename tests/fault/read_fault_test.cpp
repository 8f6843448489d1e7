// Reads of the ddl file that come in pieces or fail with EIO: the line
// reader and the analyser on scripted streams, translations whose reads fail
// at each line in turn, and the real skemac on a file whose reads fail.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ddl/lexer.h"
#include "ddl/line_reader.h"
#include "tests/fault/fault_support.h"
#include "tests/support/line_results.h"
#include "tests/support/reporter.h"
#include "tests/support/scripted_stream.h"

namespace {

using Script = std::vector<ScriptedStream::Step>;
using Results = std::vector<std::string>;
const ScriptedStream::Step kFailedRead = ScriptedStream::Step::failed_read();

constexpr char kReadFailure[] =
    "reading ddl file: Input/output error\n"
    "fatal syntax error: Input/output error\n";

// What the line reader hands out of a script; no read may follow a failed one.
Results read_script(const Script& script) {
  ScriptedStream source(script);
  std::FILE* stream = source.open();
  Results results;
  {
    ddl::LineReader reader{ddl::ByteSource(stream)};
    results = read_lines(reader);
  }
  std::fclose(stream);
  EXPECT_EQ(source.reads_after_failure(), 0);
  return results;
}

// What the line reader hands out of a socket whose every read brings one
// piece of the script, as a pipe does when the pieces come one at a time (a
// scripted stream, read by the C library, fills each block whole).
Results read_pieces(const Script& script) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) std::abort();
  // The writer stops when the reader has gone: the reader stops at a line
  // too long.
  std::thread writer([&script, end = ends[1]] {
    for (const ScriptedStream::Step& piece : script)
      if (send(end, piece.text.data(), piece.text.size(), MSG_NOSIGNAL) !=
          ssize_t(piece.text.size()))
        break;
    close(end);
  });
  std::FILE* stream = fdopen(ends[0], "r");
  if (stream == nullptr) std::abort();
  Results results;
  {
    ddl::LineReader reader{ddl::ByteSource(stream)};
    results = read_lines(reader);
  }
  std::fclose(stream);
  writer.join();
  return results;
}

std::string line(const std::string& text) { return "[" + text + "]"; }

struct LineCase {
  const char* name;
  Script script;
  Results results;
};

// A line that arrives in several reads comes out whole, however the reads
// cut it: its line end, a byte order mark and an over-long line included.
TEST(ReadPieces, ALineInManyReadsComesOutWhole) {
  const std::string longest(std::size_t(ddl::kMaxLineLength), 'x');
  const LineCase cases[] = {
      {"one line in many reads",
       {"da", "ta fi", "le\r", "\n", "x"},
       {"[data file]", "[x]", "end", "end"}},
      {"longest with CRLF in three reads",
       {longest, "\r", "\nb"},
       {line(longest), "[b]", "end", "end"}},
      {"far too long, in small reads",
       Script(100, std::string(1000, 'y')),
       {"too long", "too long"}},
      {"a byte order mark a byte at a time",
       {"\xEF", "\xBB",
        "\xBF"
        "a\n"},
       {"[a]", "end", "end"}},
      {"the start of a mark, then another byte", {"\xEF", "x\n"}, {"[\xEFx]", "end", "end"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_script(c.script), c.results);
    EXPECT_EQ(read_pieces(c.script), c.results) << "one piece to a read";
  }
}

// A failed read comes after every whole line read before it, even those that
// the read itself brought; the part of a line in front of it is dropped, and
// nothing is read again.
TEST(ReadFailure, TheLineReaderHandsOutTheLinesBeforeIt) {
  const std::string failed = "failed: Input/output error";
  const LineCase cases[] = {
      {"at the first read", {kFailedRead, "a\n"}, {failed, failed}},
      {"behind whole lines", {"a\nb\n", kFailedRead, "c\n"}, {"[a]", "[b]", failed, failed}},
      {"in the middle of a line", {"a\nb", kFailedRead, "c\n"}, {"[a]", failed, failed}},
      {"behind many reads", {"a", "\n", "b\n", kFailedRead}, {"[a]", "[b]", failed, failed}},
      {"inside a byte order mark",
       {"\xEF\xBB", kFailedRead,
        "\xBF"
        "a\n"},
       {failed, failed}},
      // The longest line and a CR could still end with the LF of a later
      // read; one byte more is too long whatever comes, and is reported so
      // before the failure.
      {"behind the longest line and a CR",
       {std::string(std::size_t(ddl::kMaxLineLength), 'x') + "\r", kFailedRead},
       {failed, failed}},
      {"behind two bytes more than the longest line",
       {std::string(std::size_t(ddl::kMaxLineLength) + 2, 'x'), kFailedRead},
       {"too long", "too long"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_script(c.script), c.results);
  }
}

// Every line read before a failed read is tokenised first; the failure is
// reported once, every later call gives -1, and the stream is not read again.
TEST(ReadFailure, TheAnalyserReportsItOnceAndNeverRetriesIt) {
  struct Case {
    const char* name;
    Script script;
    std::vector<int> tokens;
  };
  const Case cases[] = {
      {"between tokens", {"data\n", kFailedRead, "file\n"}, {ddl::TOK_DATA, -1}},
      {"inside a comment", {"/* open\n", kFailedRead, "*/ file\n"}, {-1}},
      {"in the middle of a line", {"data\nfi", kFailedRead, "le\n"}, {ddl::TOK_DATA, -1}},
      {"at the first read", {kFailedRead, "data\n"}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedStream source(c.script);
    std::FILE* stream = source.open();
    CapturedReporter reporter;
    std::vector<int> tokens;
    {
      ddl::Lexer lexer(ddl::ByteSource(stream), reporter.reporter());
      do tokens.push_back(lexer.next_token());
      while (tokens.back() > 0);
      EXPECT_EQ(lexer.next_token(), -1);
      EXPECT_EQ(lexer.next_token(), -1);
      EXPECT_EQ(lexer.system_error(), EIO);
    }
    std::fclose(stream);
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_EQ(source.reads_after_failure(), 0);
    EXPECT_EQ(reporter.messages(), "reading ddl file: Input/output error\n");
  }
}

struct Translation {
  int result;
  std::string h, i, err;
  long reads_after_failure;
};

Translation translate(const Script& script) {
  ScriptedStream source(script);
  std::FILE* stream = source.open();
  Capture h, i;
  Translation run;
  run.result = fault::translate_streams(stream, h.stream(), i.stream(), run.err);
  std::fclose(stream);
  run.h = h.text();
  run.i = i.text();
  run.reads_after_failure = source.reads_after_failure();
  return run;
}

// The line of `text` at `begin`, its line end included; begin moves behind it.
std::string take_line(const std::string& text, std::size_t& begin) {
  std::size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
  std::string line = text.substr(begin, end - begin);
  begin = end;
  return line;
}

// The ddl text one line to a read, read number `failing_read` failing; with
// `once` the reads after it would go on with the next line, else they fail
// too.
Script failing_at(const std::string& ddl, long failing_read, bool once) {
  Script script;
  std::size_t begin = 0;
  for (long read = 1; read < failing_read; ++read) script.push_back(take_line(ddl, begin));
  script.push_back(kFailedRead);
  while (begin < ddl.size()) {
    std::string line = take_line(ddl, begin);
    script.push_back(once ? ScriptedStream::Step(line) : kFailedRead);
  }
  return script;
}

TEST(ReadFailure, EachLineFailingIsReportedOnceAndFailsTheRun) {
  const std::string ddl = fault::schema("valid.ddl");
  const Translation expected = translate({ddl});
  ASSERT_EQ(expected.result, 0);
  const long lines = long(std::count(ddl.begin(), ddl.end(), '\n'));
  // The read after the last line is the one that meets the end of the file.
  for (long failing_read = 1; failing_read <= lines + 1; ++failing_read) {
    for (bool once : {true, false}) {
      SCOPED_TRACE("read " + std::to_string(failing_read) + (once ? " fails once" : " and after fail"));
      Translation run = translate(failing_at(ddl, failing_read, once));
      EXPECT_EQ(run.result, 1);
      EXPECT_EQ(run.reads_after_failure, 0);
      // The messages of the records completed before the failure, then the
      // failure's own.
      std::size_t head = run.err.size() >= std::strlen(kReadFailure) ? run.err.size() - std::strlen(kReadFailure) : 0;
      EXPECT_EQ(run.err.substr(0, head), expected.err.substr(0, head));
      EXPECT_EQ(run.err.substr(head), kReadFailure);
      EXPECT_EQ(run.h.find("#endif\t/* #ifndef SCHEMA_H */"), std::string::npos);
      EXPECT_EQ(run.i.find("#endif\t/* #ifndef SCHEMA_I */"), std::string::npos);
    }
  }
}

// The text of an output up to its closing lines.
std::string before_closing(const std::string& output) {
  return output.substr(0, output.find("#endif\t/* #ifndef "));
}

// A record is written at its final ";", before the analyser reads on: a read
// that fails right behind the record leaves the record's sections in the
// outputs, and is reported after them. Nothing that a read after the failure
// would bring is written, nor a record the failure cuts short.
TEST(ReadFailure, ARecordIsWrittenAtItsFinalSemicolon) {
  const std::string record = "data file \"r.dat\" contains r;\nrecord r {\nkey t_int a[4];\n};\n";
  const Translation clean = translate({record});
  const Translation empty = translate({""});
  ASSERT_EQ(clean.result, 0);
  const std::string written = "Index file name for key a missing.\n";
  struct Case {
    const char* name;
    Script script;
    const Translation& sections;  // the run whose sections must be written
    std::string errors;
  };
  const Case cases[] = {
      {"behind the record",
       {record, kFailedRead, "record s {\nt_int x;\n};\n"},
       clean,
       written + kReadFailure},
      {"in the next record",
       {record + "record s {\n", kFailedRead, "t_int x;\n};\n"},
       clean,
       written + kReadFailure},
      {"before the final semicolon",
       {record.substr(0, record.size() - 2), kFailedRead, ";\n"},
       empty,
       kReadFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Translation run = translate(c.script);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.err, c.errors);
    EXPECT_EQ(run.h, before_closing(c.sections.h));
    EXPECT_EQ(run.i, before_closing(c.sections.i));
  }
}

// The real program on a ddl file whose first read fails with EIO: the memory
// file of the process itself, whose first page is never mapped.
TEST(ReadFailure, RealProgramReportsTheFailedRead) {
  fault::WorkingDirectory directory;
  std::filesystem::create_symlink("/proc/self/mem", "schema.ddl");
  std::string command = std::string(SKEMAC_PROGRAM) + " schema.ddl 2>err.txt";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(fault::read_file("err.txt"), kReadFailure);
  EXPECT_EQ(fault::read_file("schema.h"),
            "#ifndef SCHEMA_H\t/* prevent multiple includes */\n#define SCHEMA_H\n\n"
            "/* libray headers */\n#include <vorla.h>\n\n");
}

}  // namespace

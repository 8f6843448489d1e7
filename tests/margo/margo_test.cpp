/*
 * Tests the pieces of a print program against real streams and processes: reading the command
 * line, copying a file behind a margin, reading a file name from the console, opening the input,
 * and choosing, opening and closing the printer. Many tests are tables whose rows hold a label, an
 * input and the expected outcome; the loop below the table runs each row, and SCOPED_TRACE puts
 * the label into a failure message. Input streams are filled and rewound before use, and output
 * streams are read back from the start, so comparisons cover every byte, NULs included.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "printer/command_line.h"
#include "printer/copy.h"
#include "printer/input.h"
#include "printer/limits.h"
#include "printer/printer.h"
#include "tests/support/temp_files.h"

namespace margo {
namespace {

using namespace std::string_literals;

// Used both for the copy in copy_with_margin and for the expected texts, so the two cannot drift
// apart in width.
const std::string M(10, ' ');

// A copy behind ten blanks, as margo prints.
CopyResult copy_with_margin(std::FILE* fp1, std::FILE* printer) {
  MarginCopy margin_copy(M);
  // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so does not
  // compile in a function that returns a CopyResult.
  EXPECT_TRUE(margin_copy.has_storage());
  return margin_copy.copy(fp1, printer);
}

// A temporary stream holding `bytes`, positioned at its start.
std::FILE* stream_of(const std::string& bytes) {
  std::FILE* stream = temp_stream();
  // Written by count and not as a C string, so that NUL bytes in a case reach the file.
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  // A stream open for both reading and writing needs a flush or a reposition between the two; the
  // rewind does that and also puts the reader at the first byte.
  std::rewind(stream);
  return stream;
}

// Everything written to `stream` so far.
std::string contents(std::FILE* stream) {
  // Moves the stream's position to the end of the file, so call it once the writer is done.
  std::fflush(stream);
  std::rewind(stream);
  std::string bytes;
  // The int keeps a byte of 255 apart from EOF; a char could confuse the two and end the loop
  // early.
  for (int c; (c = std::getc(stream)) != EOF;) bytes += static_cast<char>(c);
  return bytes;
}

// A null file_name means that the reader must hand back no name at all, which differs from an
// empty one.
struct CommandLineCase {
  const char* label;
  std::vector<const char*> arguments;  // after the program's name
  Request request;
  const char* file_name;
};

// An option counts only when it is the sole argument and matches exactly. With anything behind it,
// as in "--help a.txt", the first argument is taken as the file name, and further arguments are
// ignored.
TEST(ReadCommandLine, HelpAndVersionOnlyAlone) {
  const CommandLineCase cases[] = {
      {"no argument", {}, Request::kPrint, nullptr},
      {"a file", {"report.txt"}, Request::kPrint, "report.txt"},
      {"the first of two files", {"a.txt", "b.txt"}, Request::kPrint, "a.txt"},
      {"--help", {"--help"}, Request::kHelp, nullptr},
      {"--version", {"--version"}, Request::kVersion, nullptr},
      {"--help before a file names a file", {"--help", "a.txt"}, Request::kPrint, "--help"},
      {"--version before --help", {"--version", "--help"}, Request::kPrint, "--version"},
      {"--", {"--"}, Request::kPrint, "--"},
      {"-h", {"-h"}, Request::kPrint, "-h"},
      {"--help with more letters", {"--helpme"}, Request::kPrint, "--helpme"},
      {"--version cut short", {"--vers"}, Request::kPrint, "--vers"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Builds the array as main receives it: program name, arguments, closing null. For "a.txt" and
    // "b.txt" the vector holds four entries, and the count passed is three, since the null is not
    // counted.
    std::vector<char*> argv{const_cast<char*>("margo")};
    for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    CommandLine command_line = read_command_line(int(argv.size()) - 1, argv.data());
    EXPECT_EQ(command_line.request, c.request);
    // Null is checked on its own, because building a std::string from a null pointer is undefined.
    if (c.file_name == nullptr) EXPECT_EQ(command_line.file_name, nullptr);
    else EXPECT_EQ(std::string(command_line.file_name), c.file_name);
  }
}

struct CopyCase {
  const char* label;
  std::string file;
  std::string printed;
};

// A piece holds at most 99 characters, and the line end counts as one of them. A line of 98
// therefore fits with its line end, while a line of 99 fills a piece and leaves the line end to be
// printed alone behind a second margin. Without a line end, 99 characters at the end of the file
// start no second piece.
TEST(CopyWithMargin, PrintsEachPieceBehindTheMarginThenAFormFeed) {
  std::string d90;
  for (int i = 0; i < 9; ++i) d90 += "0123456789";
  // Ninety digits plus 8 or 9 letters give the two lengths on either side of the limit; 51 more
  // make 150.
  const std::string l98 = d90 + "abcdefgh", l99 = d90 + "ABCDEFGHI";
  const std::string l150 = l99 + std::string(51, 'z');
  const CopyCase cases[] = {
      {"three lines", "alpha\n\nbeta\n", M + "alpha\n" + M + "\n" + M + "beta\n\f"},
      {"empty file", "", "\f"},
      {"98 characters: one piece", l98 + "\n", M + l98 + "\n\f"},
      {"99 characters: the line end alone", l99 + "\n", M + l99 + M + "\n\f"},
      {"150 characters: two pieces", l150 + "\n", M + l99 + M + std::string(51, 'z') + "\n\f"},
      {"198 characters: three pieces", l99 + l99 + "\n", M + l99 + M + l99 + M + "\n\f"},
      {"99 characters at the end of the file", l99, M + l99 + "\f"},
      {"no final line end", "alpha\nbeta", M + "alpha\n" + M + "beta\f"},
      {"NUL bytes kept", "ab\0cd\n\0\nx\0"s, M + "ab\0cd\n"s + M + "\0\n"s + M + "x\0\f"s},
      {"other control bytes unchanged", "a\r\n\f\tb\n", M + "a\r\n" + M + "\f\tb\n\f"},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::FILE* fp1 = stream_of(c.file);
    std::FILE* printer = temp_stream();
    CopyResult result = copy_with_margin(fp1, printer);
    EXPECT_EQ(result.read_error, 0);
    EXPECT_EQ(result.write_error, 0);
    EXPECT_EQ(contents(printer), c.printed);
    std::fclose(fp1);
    std::fclose(printer);
  }
}

// The file is 1,000 lines of 99 bytes. Margins of 0, 2 and 300 bytes make 99,000, 101,000 and
// 399,000 bytes of output before the form feed, so the margin may be empty or longer than the line
// it precedes.
TEST(MarginCopy, PrintsBehindTheMarginItIsGiven) {
  std::string file, line(98, 'x');
  for (int i = 0; i < 1000; ++i) file += line + "\n";  // more than a block
  for (const std::string& margin : {""s, "> "s, std::string(300, ' ')}) {
    SCOPED_TRACE("margin of " + std::to_string(margin.size()) + " bytes");
    std::string printed;
    for (int i = 0; i < 1000; ++i) printed += margin + line + "\n";
    std::FILE* fp1 = stream_of(file);
    std::FILE* printer = temp_stream();
    MarginCopy margin_copy(margin);
    // ASSERT ends the test here, so that no copy is tried without storage.
    ASSERT_TRUE(margin_copy.has_storage());
    CopyResult result = margin_copy.copy(fp1, printer);
    EXPECT_EQ(result.read_error, 0);
    EXPECT_EQ(result.write_error, 0);
    EXPECT_EQ(contents(printer), printed + "\f");
    std::fclose(fp1);
    std::fclose(printer);
  }
}

// Opening a directory for reading succeeds on Linux and only the read fails, with EISDIR. The
// expected output shows that the form feed is still printed after a read error, and that the error
// is not counted as a write error.
TEST(CopyWithMargin, ReadErrorOnADirectoryEndsTheCopyBeforeTheFormFeed) {
  std::FILE* fp1 = std::fopen(".", "r");
  ASSERT_NE(fp1, nullptr);
  std::FILE* printer = temp_stream();
  CopyResult result = copy_with_margin(fp1, printer);
  EXPECT_EQ(result.read_error, EISDIR);
  EXPECT_EQ(result.write_error, 0);
  EXPECT_EQ(contents(printer), "\f");
  std::fclose(fp1);
  std::fclose(printer);
}

#ifdef __GLIBC__
// A file that yields its bytes, then fails with EIO.
ssize_t read_then_fail(void* cookie, char* buffer, size_t size) {
  auto* rest = static_cast<std::string*>(cookie);
  // Returning 0 here would mean the end of the file; -1 with errno set makes it a read error.
  if (rest->empty()) {
    errno = EIO;
    return -1;
  }
  // The stream's buffer may be smaller than what is left, so the rest stays in the string for the
  // next call.
  size_t length = std::min(size, rest->size());
  rest->copy(buffer, length);
  rest->erase(0, length);
  return static_cast<ssize_t>(length);
}

// "bet" has been read when the error comes, but neither a line end nor the end of the file has
// completed it, so only the line "alpha" and the form feed are printed.
TEST(CopyWithMargin, ReadErrorDropsThePieceBeingRead) {
  // The stream reads from this string through the cookie, so it has to live until the stream is
  // closed.
  std::string rest = "alpha\nbet";
  cookie_io_functions_t functions = {read_then_fail, nullptr, nullptr, nullptr};
  std::FILE* fp1 = fopencookie(&rest, "r", functions);
  ASSERT_NE(fp1, nullptr);
  std::FILE* printer = temp_stream();
  CopyResult result = copy_with_margin(fp1, printer);
  EXPECT_EQ(result.read_error, EIO);
  EXPECT_EQ(contents(printer), M + "alpha\n\f");
  std::fclose(fp1);
  std::fclose(printer);
}
#endif

TEST(CopyWithMargin, RecordsTheFirstWriteError) {
  std::FILE* fp1 = stream_of("alpha\nbeta\n");
  // Writes to this device fail with ENOSPC, as on a full disk.
  std::FILE* printer = std::fopen("/dev/full", "w");
  ASSERT_NE(printer, nullptr);
  // Without a buffer the bytes go to the device at once; otherwise so short a text could wait in
  // memory and fail only at a later flush.
  std::setvbuf(printer, nullptr, _IONBF, 0);
  CopyResult result = copy_with_margin(fp1, printer);
  EXPECT_EQ(result.read_error, 0);
  EXPECT_EQ(result.write_error, ENOSPC);
  std::fclose(fp1);
  std::fclose(printer);
}

struct WordCase {
  const char* label;
  std::string typed;
  bool found;
  std::string word;
  int next;  // the character left unread behind the word
};

// The longest name is one less than kFileNameSize, which leaves room for the closing NUL. In the
// row that is too long, "y" is the character that no longer fits and is consumed, so "z" is next.
// A NUL in the input is likewise consumed and spoils the word.
TEST(ReadWord, TakesOneWholeWord) {
  const std::string longest(kFileNameSize - 1, 'x');
  const WordCase cases[] = {
      {"a name and its line end", "report.txt\n", true, "report.txt", '\n'},
      {"white space and empty lines first", "\n \t\r\n\v\f  a.txt\n", true, "a.txt", '\n'},
      {"a blank ends the word", "report.txt other\n", true, "report.txt", ' '},
      {"a tab ends the word", "a\tb", true, "a", '\t'},
      {"24 characters", "abcdefghijklmnopqrstuvwx\n", true, "abcdefghijklmnopqrstuvwx", '\n'},
      {"30 characters: taken whole", "abcdefghijklmnopqrstuvwxyz0123\n", true,
       "abcdefghijklmnopqrstuvwxyz0123", '\n'},
      {"4,095 characters: taken whole", longest + "\n", true, longest, '\n'},
      {"4,096 characters: no name", longest + "yz\n", false, "", 'z'},
      {"a NUL: no name", "  ab\0cd\n"s, false, "", 'c'},
      {"the end of the input ends the word", "name", true, "name", EOF},
      {"no input", "", false, "", EOF},
      {"white space only", " \n\t\n", false, "", EOF},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::FILE* console_in = stream_of(c.typed);
    char filename[kFileNameSize];
    EXPECT_EQ(read_word(console_in, filename), c.found);
    // Checked for the failing rows too: the buffer must then hold an empty string, not part of a
    // word.
    EXPECT_EQ(std::string(filename), c.word);
    EXPECT_EQ(std::getc(console_in), c.next);
    std::fclose(console_in);
  }
}

// The first name must not exist in the working directory. The name typed at the prompt then
// replaces it, without its leading blanks, and the prompt appears just once.
TEST(OpenInput, PromptsWhenTheNamedFileCannotBeOpened) {
  std::FILE* console_in = stream_of("  /dev/null\n");
  std::FILE* console_out = temp_stream();
  InputFile input;
  EXPECT_TRUE(open_input("no-such-file.txt", console_in, console_out, input));
  EXPECT_EQ(std::string(input.name), "/dev/null");
  EXPECT_EQ(contents(console_out), "\nEnter filename ---> ");
  std::fclose(console_in);
  std::fclose(console_out);
}

// A plain fopen for reading would accept a directory, so a null result takes an extra check.
// /dev/null shows that this check must not insist on regular files.
TEST(OpenTextFile, ADirectoryCannotBeOpened) {
  errno = 0;
  EXPECT_EQ(open_text_file("."), nullptr);
  std::FILE* stream = open_text_file("/dev/null");
  EXPECT_NE(stream, nullptr);
  if (stream != nullptr) std::fclose(stream);
}

struct DestinationCase {
  const char* label;
  const char* setting;
  DestinationKind kind;
  std::string target;
};

// Only a bar in the very first place makes a command, and it is cut off the target. With a blank
// before it the setting is a path, kept as it stands. An empty setting acts like an unset one.
TEST(ChooseDestination, FollowsTheSetting) {
  const DestinationCase cases[] = {
      {"unset", nullptr, DestinationKind::kSpooler, "lp"},
      {"empty", "", DestinationKind::kSpooler, "lp"},
      {"a command", "|lp -d office", DestinationKind::kCommand, "lp -d office"},
      {"a device", "/dev/usb/lp0", DestinationKind::kPath, "/dev/usb/lp0"},
      {"a file", "printer.out", DestinationKind::kPath, "printer.out"},
      {"a bar later in a path", " |cat", DestinationKind::kPath, " |cat"},
  };
  for (const DestinationCase& c : cases) {
    SCOPED_TRACE(c.label);
    Destination destination = choose_destination(c.setting);
    EXPECT_EQ(destination.kind, c.kind);
    EXPECT_EQ(std::string(destination.target), c.target);
  }
}

// A colon is a shell command that does nothing, yet it is a command, so the last text is not
// empty.
TEST(IsEmptyCommand, OnlyBlanksTabsAndLineEndsAreEmpty) {
  EXPECT_TRUE(is_empty_command(""));
  EXPECT_TRUE(is_empty_command(" \t\r\n \n"));
  EXPECT_FALSE(is_empty_command("lp"));
  EXPECT_FALSE(is_empty_command(" \t\r\n:"));
}

struct CommandCase {
  const char* label;
  const char* command;
  int exit_status;
  int signal;
};

// Each command reads the whole job first, so that the writer does not meet a closed pipe. In the
// last one $$ is the shell's own process number, so the shell itself dies by signal 15 and the
// exit status stays 0. A command that ends badly is no error of the close itself.
TEST(ClosePrinter, TellsHowThePrintCommandEnded) {
  const CommandCase cases[] = {
      {"read the job", "cat > /dev/null", 0, 0},
      {"exited with status 3", "cat > /dev/null; exit 3", 3, 0},
      {"killed by SIGTERM", "cat > /dev/null; kill -TERM $$", 0, 15},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.label);
    Printer printer;
    ASSERT_EQ(open_printer({DestinationKind::kCommand, c.command}, printer), 0);
    std::fputs("job\f", printer.stream);
    CloseResult result = close_printer(printer);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.exit_status, c.exit_status);
    EXPECT_EQ(result.signal, c.signal);
  }
}

// Holds the soft limit of open descriptors at the lowest free one, so no new
// descriptor can be had, for as long as it lives.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    // dup returns the lowest free number, and closing it frees that number again. With 0, 1 and 2
    // open it is 3.
    int lowest_free = dup(0);
    close(lowest_free);
    rlimit limit = saved_;
    // The limit is one above the highest number allowed, so a limit of 3 forbids 3 and up while
    // the numbers below are all taken. Descriptors already open stay usable.
    limit.rlim_cur = static_cast<rlim_t>(lowest_free);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // Only the soft limit was lowered, so it can be raised again without privileges.
  ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(OpenPrinter, FailsCleanlyWhenNothingCanBeOpened) {
  const Destination destinations[] = {
      {DestinationKind::kPath, "/dev/null"},
      {DestinationKind::kCommand, "cat"},
      {DestinationKind::kSpooler, "lp"},
  };
  for (const Destination& destination : destinations) {
    SCOPED_TRACE(destination.target);
    Printer printer;
    int error = 0;
    {
      // Lives only in this block, so the limit is restored before the checks run and before the
      // next row.
      NoFreeDescriptors exhausted;
      error = open_printer(destination, printer);
    }
    EXPECT_EQ(error, EMFILE);
    // A failed open leaves no stream and no command mark, even for a command, but keeps the target
    // as the name.
    EXPECT_EQ(printer.stream, nullptr);
    EXPECT_FALSE(printer.is_command);
    EXPECT_EQ(std::string(printer.name), destination.target);
  }
}

}  // namespace
}  // namespace margo

/*
 * Checks the exit status and the exact messages the driver leaves when a run goes wrong. The
 * fixture moves each test into its own temporary directory, where the relative file names resolve.
 * Two tests go through the command line with run(); the other two call translate_ddl directly, so
 * that they can hand it a stream that cannot be written or read. Messages go to a Capture, which
 * is compared after the call has returned.
 */
#include "ddl/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ddl/tables.h"
#include "tests/support/capture.h"
#include "tests/support/temp_files.h"

namespace ddl {
namespace {

namespace fs = std::filesystem;

Reporter reporter_for(const char* program_name, std::FILE* err) {
  Reporter reporter{};
  std::snprintf(reporter.program_name, sizeof reporter.program_name, "%s", program_name);
  reporter.err = err;
  return reporter;
}

// Runs the driver in a fresh temporary directory holding an empty schema.ddl.
class DriverRun : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = make_temp_directory("driver_test");
    previous_ = fs::current_path();
    fs::current_path(directory_);
    std::ofstream("schema.ddl").close();
  }
  void TearDown() override {
    // Leaves the directory before deleting it, so the process does not stand in a removed one.
    fs::current_path(previous_);
    fs::remove_all(directory_);
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };

  // Takes the arguments by value because argv points into these strings, which must stay alive and
  // writable until run_skemac returns. The closing null pointer is not counted in argc.
  static Result run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    Capture out;
    Capture err;
    int status = run_skemac(int(arguments.size()), argv.data(), out.stream(), err.stream());
    return {status, out.text(), err.text()};
  }

 private:
  fs::path directory_;
  fs::path previous_;
};

// An error in the ddl file names the program as it was invoked and the line,
// then the parse's end follows alone.
TEST_F(DriverRun, ErrorsInTheDdlFileNameTheProgramAndTheLine) {
  struct Row {
    const char* invocation;
    std::string ddl;
    const char* expected;
  };
  const Row rows[] = {
      {"skemac", "data file \"r.dat\" contains r;\nrecord r { t_int a;\n};\nrecord s { t_int ; };\n",
       "skemac: syntax error near line 4.\nfatal syntax error\n"},
      {"./bin/skemac", "record r {\n" + std::string(9, '\n') + "/* never closed\n",
       "./bin/skemac: Unexpected eof in comment near line 12.\nfatal syntax error\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the driver opens it.
    std::ofstream("schema.ddl") << row.ddl;
    Result result = run({row.invocation, "schema.ddl"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, row.expected);
  }
}

TEST_F(DriverRun, ProgramNameIsCutAt132Characters) {
  // Of the 200 characters the first 132 must survive. The input is named schema.h so that the .h
  // output would have the same name, which makes the driver stop with a message that shows the cut
  // name.
  std::string invocation(200, 'p');
  std::ofstream("schema.h") << "record r { t_int f; };\n";
  Result result = run({invocation, "schema.h"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, std::string(132, 'p') + ": schema.h would overwrite the ddl file\n");
}

// A write to the .h output that failed while the parser ran: the check before
// the closing lines reports it, and neither output gets its closing line.
TEST_F(DriverRun, AFailedWriteBeforeTheClosingLinesIsReported) {
  // Mode "r" does not create a file, so it has to exist before the fopen below.
  std::ofstream("unwritable.h").close();
  std::FILE* ddl_stream = std::fopen("schema.ddl", "r");
  std::FILE* h_stream = std::fopen("unwritable.h", "r");  // every write fails
  Capture i_output;
  Capture err;
  Tables tables{};
  ASSERT_EQ(allocate_tables(tables), 0);
  char h_name[] = "schema.h", i_name[] = "schema.i";
  const Outputs outputs = {
      {{".h", h_name, h_stream, nullptr}, {".i", i_name, i_output.stream(), nullptr}}};
  // The ddl file is the empty one from SetUp, so the parse has nothing to object to and the 1
  // comes from the failed write.
  int result =
      translate_ddl(ddl_stream, outputs, "SCHEMA", tables, reporter_for("skemac", err.stream()));
  release_tables(tables);
  std::fclose(h_stream);
  std::fclose(ddl_stream);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(err.text(), "Error writing .h file.\n");
  EXPECT_EQ(i_output.text(),
            "#ifndef SCHEMA_I\t/* prevent multiple includes */\n"
            "#define SCHEMA_I\n\n"
            "#include <quarn.h>\t/* ansi compatiblity macros */\n"
            "\n/* ansi headers */\n"
            "#ifdef AC_HDRS\n"
            "#include <stddef.h>\n"
            "#endif\n"
            "\n/* libray headers */\n"
            "#include <vorla.h>\n"
            "\n/* local headers */\n"
            "#include \"schema.h\"\n\n");
}

// A parse that fails with errno set, here by a failed read, ends with the
// system's description of it.
TEST_F(DriverRun, AFailedParseEndsWithTheSystemsDescriptionWhenThereIsOne) {
  // Mode "a" allows appending but no reading, so the first read sets errno to EBADF, whose text
  // both messages carry.
  std::FILE* ddl_stream = std::fopen("schema.ddl", "a");  // every read fails
  Capture h_output;
  Capture i_output;
  Capture err;
  Tables tables{};
  ASSERT_EQ(allocate_tables(tables), 0);
  char h_name[] = "schema.h", i_name[] = "schema.i";
  const Outputs outputs = {
      {{".h", h_name, h_output.stream(), nullptr}, {".i", i_name, i_output.stream(), nullptr}}};
  int result =
      translate_ddl(ddl_stream, outputs, "SCHEMA", tables, reporter_for("skemac", err.stream()));
  release_tables(tables);
  std::fclose(ddl_stream);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(err.text(), "reading ddl file: Bad file descriptor\n"
                        "fatal syntax error: Bad file descriptor\n");
}

}  // namespace
}  // namespace ddl

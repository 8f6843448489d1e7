// margo's copy loop on arbitrary bytes: the printer must receive each piece of
// the file (up to and including a line end, at most kLineSize - 1 bytes)
// behind ten blanks, byte for byte, and then one form feed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "printer/copy.h"
#include "printer/limits.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// What the printer must receive for this file.
std::string expected_job(std::string_view file) {
  constexpr std::size_t kPieceLength = margo::kLineSize - 1;
  std::string job;
  while (!file.empty()) {
    std::size_t line_end = file.find('\n');
    std::size_t length = line_end == file.npos ? file.size() : line_end + 1;
    if (length > kPieceLength) length = kPieceLength;
    job += "          ";
    job += file.substr(0, length);
    file.remove_prefix(length);
  }
  job += '\f';
  return job;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
  std::string_view file(reinterpret_cast<const char*>(data), length);
  std::FILE* fp1 = fmemopen(const_cast<std::uint8_t*>(data), length, "r");
  char* job = nullptr;
  std::size_t job_length = 0;
  std::FILE* printer = open_memstream(&job, &job_length);
  check(fp1 != nullptr && printer != nullptr);

  margo::MarginCopy margin_copy("          ");
  check(margin_copy.has_storage());
  margo::CopyResult result = margin_copy.copy(fp1, printer);
  std::fclose(fp1);
  check(std::fclose(printer) == 0);
  check(result.read_error == 0 && result.write_error == 0);
  check(std::string_view(job, job_length) == expected_job(file));
  std::free(job);
  return 0;
}

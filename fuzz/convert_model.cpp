#include "fuzz/convert_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "ddl/convert.h"

namespace convert_model {

namespace {

using namespace ddl;

constexpr std::uint16_t kDefinedFlags = 0x1FF;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
bool is_control(unsigned char c) { return c < 32 || c == 127; }
bool is_quote(unsigned char c) { return c == '\'' || c == '"'; }

std::int16_t fail(int error) {
  errno = error;
  return -1;
}

// One of the six passes that convert character by character, from the
// current text into the pass output of size bytes.
class CharacterPass {
 public:
  CharacterPass(std::uint16_t pass, bool quoted, const char* in, char* out, int size)
      : pass_(pass), quoted_(quoted), in_(reinterpret_cast<const unsigned char*>(in)),
        out_(out), size_(size) {}

  void run() {
    for (;;) {
      if (written_ == size_) return;
      unsigned char c = *in_;
      if (quoted_ && is_quote(c)) {
        if (!copy_stretch()) return;
        in_run_ = false;
        continue;
      }
      apply_rule(c);
      if (c == 0) return;
      ++in_;
    }
  }

 private:
  void put(unsigned char c) { out_[written_++] = static_cast<char>(c); }

  // A quoted stretch from its opening quote up to and including the closing
  // one; false when the output filled up or the text ended inside it.
  bool copy_stretch() {
    unsigned char quote = *in_++;
    put(quote);
    for (;;) {
      if (written_ == size_) return false;
      unsigned char c = *in_;
      put(c);
      if (c == 0) return false;
      ++in_;
      if (c == quote) return true;
    }
  }

  void apply_rule(unsigned char c) {
    switch (pass_) {
      case SC_7BIT:
        put(c & 127);
        break;
      case SC_NOSPACE:
        if (!is_blank(c)) put(c);
        break;
      case SC_NOCTRL:
        if (c == '\t')
          put(' ');
        else if (c == 0 || !is_control(c))
          put(c);
        break;
      case SC_SQUEEZE:
        if (!is_blank(c)) {
          put(c);
          in_run_ = false;
        } else if (!in_run_) {
          put(' ');
          in_run_ = true;
        }
        break;
      case SC_UPPER:
        put(c >= 'a' && c <= 'z' ? c - 32 : c);
        break;
      case SC_PARENS:
        put(c == '[' ? '(' : c == ']' ? ')' : c);
        break;
    }
  }

  std::uint16_t pass_;
  bool quoted_;
  const unsigned char* in_;
  char* out_;
  int size_;
  int written_ = 0;
  bool in_run_ = false;
};

// The rest of the text behind its leading blanks, at most size characters.
void left_trim(const char* in, char* out, int size) {
  while (is_blank(static_cast<unsigned char>(*in))) ++in;
  std::size_t length = std::strlen(in);
  std::memcpy(out, in, length < std::size_t(size) ? length : std::size_t(size));
}

// The text without its trailing blanks, cut to size - 1 characters.
void right_trim(const char* in, char* out, int size) {
  std::size_t length = std::strlen(in);
  while (length > 0 && is_blank(static_cast<unsigned char>(in[length - 1]))) --length;
  std::size_t limit = std::size_t(size) - 1;
  std::memcpy(out, in, length < limit ? length : limit);
}

}  // namespace

std::int16_t convert_by_passes(char* dst, const char* src, std::uint16_t flags, std::int16_t size) {
  if (dst == nullptr || src == nullptr || size < 0) return fail(EINVAL);
  errno = 0;
  if (size == 0) return 0;
  // The current text, NUL-padded behind, and the pass output.
  std::size_t length = std::strlen(src);
  std::vector<char> current(length + 1 > std::size_t(size) ? length + 1 : std::size_t(size), '\0');
  std::vector<char> output(std::size_t(size), '\0');
  std::memcpy(current.data(), src, length + 1);
  if (flags & ~kDefinedFlags) return fail(EINVAL);
  const bool quoted = flags & SC_QUOTED;
  for (std::uint16_t pass = SC_7BIT; pass <= SC_RTRIM; pass <<= 1) {
    if (!(flags & pass)) continue;
    std::fill(output.begin(), output.end(), '\0');
    if (pass == SC_LTRIM)
      left_trim(current.data(), output.data(), size);
    else if (pass == SC_RTRIM)
      right_trim(current.data(), output.data(), size);
    else
      CharacterPass(pass, quoted, current.data(), output.data(), size).run();
    // The output up to its first NUL becomes the current text.
    std::size_t kept = strnlen(output.data(), std::size_t(size));
    std::fill(current.begin(), current.end(), '\0');
    std::memcpy(current.data(), output.data(), kept);
  }
  // The current text into dst: exactly size bytes, NUL-padded.
  std::size_t result = strnlen(current.data(), current.size());
  std::size_t copied = result < std::size_t(size) ? result : std::size_t(size);
  std::memcpy(dst, current.data(), copied);
  std::memset(dst + copied, 0, std::size_t(size) - copied);
  errno = 0;
  return 0;
}

}  // namespace convert_model

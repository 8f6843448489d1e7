#include "ddl/convert.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "ddl/limits.h"
#include "ddl/memory.h"

namespace ddl {

namespace {

constexpr std::uint16_t kDefinedFlags = 0x1FF;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
bool is_control(unsigned char c) { return c < 32 || c == 127; }
bool is_quote(unsigned char c) { return c == '\'' || c == '"'; }

// One pass of the six that convert character by character.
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

  // Copies a quoted stretch from its opening quote up to and including the
  // closing one; false when the output filled up or the text ended inside it.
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

// The rest of the text after its leading blanks, at most size characters.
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

// The working storage of one call: the current text and the pass output.
class WorkingText {
 public:
  WorkingText(const char* src, int size) : size_(size) {
    std::size_t length = std::strlen(src);
    capacity_ = length + 1 > std::size_t(size) ? length + 1 : std::size_t(size);
    current_ = acquire_storage(capacity_, current_local_, sizeof current_local_);
    if (current_ == nullptr) return;
    output_ = acquire_storage(std::size_t(size), output_local_, sizeof output_local_);
    if (output_ == nullptr) return;
    std::memcpy(current_, src, length + 1);
  }
  ~WorkingText() {
    if (output_ != nullptr) release_storage(output_, output_local_);
    if (current_ != nullptr) release_storage(current_, current_local_);
  }
  WorkingText(const WorkingText&) = delete;
  WorkingText& operator=(const WorkingText&) = delete;

  bool acquired() const { return current_ != nullptr && output_ != nullptr; }

  void run_pass(std::uint16_t pass, bool quoted) {
    std::memset(output_, 0, std::size_t(size_));
    if (pass == SC_LTRIM)
      left_trim(current_, output_, size_);
    else if (pass == SC_RTRIM)
      right_trim(current_, output_, size_);
    else
      CharacterPass(pass, quoted, current_, output_, size_).run();
    take_output();
  }

  // The current text into dst: exactly size bytes, NUL-padded.
  void store(char* dst) const {
    std::size_t length = strnlen(current_, capacity_);
    if (length >= std::size_t(size_)) {
      std::memcpy(dst, current_, std::size_t(size_));
    } else {
      std::memcpy(dst, current_, length);
      std::memset(dst + length, 0, std::size_t(size_) - length);
    }
  }

 private:
  // The pass output, up to its first NUL, becomes the current text.
  void take_output() {
    std::size_t length = strnlen(output_, std::size_t(size_));
    std::memcpy(current_, output_, length);
    std::memset(current_ + length, 0, capacity_ - length);
  }

  int size_;
  std::size_t capacity_ = 0;
  char* current_ = nullptr;
  char* output_ = nullptr;
  char current_local_[kConvertLocalSize];
  char output_local_[kConvertLocalSize];
};

std::int16_t fail(int error) {
  errno = error;
  return -1;
}

// Stands for "the flags are known only at run time" in convert_at_once.
constexpr std::uint32_t kAnyFlags = 0x10000;

// All passes at once, written straight into dst; returns the result's length.
// Valid for a text shorter than size without SC_QUOTED: no pass lengthens a
// text, so none cuts it, and each pass then changes, drops or keeps every
// character by what the passes before it left of the text. kFlags fixes the
// flags at compile time for the analyser's and the upper-casing calls.
// Output never runs ahead of input, so src may lie inside dst.
template <std::uint32_t kFlags>
std::size_t convert_at_once(char* dst, const char* src, std::uint16_t run_time_flags) {
  const std::uint32_t flags = kFlags == kAnyFlags ? run_time_flags : kFlags;
  const unsigned char* in = reinterpret_cast<const unsigned char*>(src);
  std::size_t length = 0;
  bool leading = true;  // only blanks so far: what SC_LTRIM removes
  bool in_run = false;  // the last character kept was a squeezed blank
  for (;; ++in) {
    unsigned char c = *in;
    if (flags & SC_7BIT) c &= 127;
    if (c > ' ' && c != 127) {
      // Neither blank nor control character: only upper-casing and
      // brackets change it.
      leading = false;
      in_run = false;
      if ((flags & SC_UPPER) && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
      if (flags & SC_PARENS) c = c == '[' ? '(' : c == ']' ? ')' : c;
      dst[length++] = static_cast<char>(c);
      continue;
    }
    if (c == 0) break;
    if ((flags & SC_NOSPACE) && is_blank(c)) continue;
    if (flags & SC_NOCTRL) {
      if (c == '\t')
        c = ' ';
      else if (is_control(c))
        continue;
    }
    if (flags & SC_LTRIM) {
      if (leading && is_blank(c)) continue;
      leading = false;
    }
    if (flags & SC_SQUEEZE) {
      if (is_blank(c)) {
        if (in_run) continue;
        c = ' ';
      }
      in_run = c == ' ';
    }
    if ((flags & SC_UPPER) && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    if (flags & SC_PARENS) c = c == '[' ? '(' : c == ']' ? ')' : c;
    dst[length++] = static_cast<char>(c);
  }
  if (flags & SC_RTRIM) {
    while (length > 0 && is_blank(static_cast<unsigned char>(dst[length - 1]))) --length;
  }
  return length;
}

// True when writing dst from its start never overwrites a character of src
// not yet read: src lies inside dst at or behind its start, or wholly before it.
bool reads_ahead_of_writes(const char* dst, const char* src, std::size_t length) {
  auto at = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
  return at(src) >= at(dst) || at(src) + length < at(dst);
}

// No character pass, at most the trims: one move of what lies between them.
std::size_t trim_at_once(char* dst, const char* src, std::size_t length, std::uint16_t flags) {
  const char* first = src;
  const char* end = src + length;
  if (flags & SC_LTRIM) {
    while (first < end && is_blank(static_cast<unsigned char>(*first))) ++first;
  }
  if (flags & SC_RTRIM) {
    while (end > first && is_blank(static_cast<unsigned char>(end[-1]))) --end;
  }
  std::memmove(dst, first, std::size_t(end - first));
  return std::size_t(end - first);
}

std::size_t convert_with(char* dst, const char* src, std::size_t length, std::uint16_t flags) {
  switch (flags) {
    case SC_NOCTRL | SC_LTRIM | SC_SQUEEZE | SC_RTRIM:
      return convert_at_once<SC_NOCTRL | SC_LTRIM | SC_SQUEEZE | SC_RTRIM>(dst, src, flags);
    case SC_UPPER:
      return convert_at_once<SC_UPPER>(dst, src, flags);
    default:
      if ((flags & ~(SC_LTRIM | SC_RTRIM)) == 0) return trim_at_once(dst, src, length, flags);
      return convert_at_once<kAnyFlags>(dst, src, flags);
  }
}

}  // namespace

std::int16_t convert_by_passes(char* dst, const char* src, std::uint16_t flags, std::int16_t size) {
  if (dst == nullptr || src == nullptr || size < 0) return fail(EINVAL);
  if (size == 0) {
    errno = 0;
    return 0;
  }
  WorkingText text(src, size);
  if (!text.acquired()) return fail(ENOMEM);
  if (flags & ~kDefinedFlags) return fail(EINVAL);
  bool quoted = flags & SC_QUOTED;
  for (std::uint16_t pass = SC_7BIT; pass <= SC_RTRIM; pass <<= 1) {
    if (flags & pass) text.run_pass(pass, quoted);
  }
  text.store(dst);
  errno = 0;
  return 0;
}

std::int16_t convert_string(char* dst, const char* src, std::uint16_t flags, std::int16_t size) {
  if (dst == nullptr || src == nullptr || size <= 0) return convert_by_passes(dst, src, flags, size);
  std::size_t length = std::strlen(src);
  if ((flags & SC_QUOTED) || length >= std::size_t(size) || !reads_ahead_of_writes(dst, src, length))
    return convert_by_passes(dst, src, flags, size);
  // The same two requests as the working storage of the passes, which this
  // route does without.
  if (!storage_request_granted() || !storage_request_granted()) return fail(ENOMEM);
  if (flags & ~kDefinedFlags) return fail(EINVAL);
  std::size_t result_length = convert_with(dst, src, length, flags);
  std::memset(dst + result_length, 0, std::size_t(size) - result_length);
  errno = 0;
  return 0;
}

}  // namespace ddl

// Feeds arbitrary bytes to the marks file reader: it must never crash, it must
// account for all 840 words, and a file of any values it read must read back
// the same once written in the program's own form.
#include "core/players/marks_file.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Marks marks{};
    MarksReadResult result =
        parse_marks(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), marks);
    if (result.missing_values < 0 || result.unreadable_values < 0
        || result.missing_values + result.unreadable_values > 840)
        std::abort();

    // The program's own form: each value, then CR LF.
    std::string written;
    written.reserve(840 * 8);
    for (int k = 1; k <= 840; ++k) {
        char digits[8];
        written.append(digits, std::to_chars(digits, digits + sizeof digits, marks[k]).ptr);
        written += "\r\n";
    }
    Marks again{};
    MarksReadResult reread = parse_marks(QByteArrayView(written.data(), qsizetype(written.size())), again);
    if (reread.missing_values != 0 || reread.unreadable_values != 0 || again != marks)
        std::abort();
    return 0;
}

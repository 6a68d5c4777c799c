#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <limits>

// The fields of one line of a player file, as both the score log and the
// marks file write them: separated by commas, texts in double quotes,
// numbers bare.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView line) : pos_(line.begin()), end_(line.end()) {}

    // A quoted text runs to the next double quote; an unquoted one to the next comma.
    bool text(QByteArrayView& value)
    {
        skip_blanks();
        if (pos_ < end_ && *pos_ == '"') {
            const char* start = pos_ + 1;
            const char* quote = start;  // names are short: a plain scan beats a call
            while (quote < end_ && *quote != '"')
                ++quote;
            if (quote == end_)
                return false;
            value = QByteArrayView(start, quote - start);
            pos_ = quote + 1;
        } else {
            const char* start = pos_;
            while (pos_ < end_ && *pos_ != ',')
                ++pos_;
            const char* stop = pos_;
            while (stop > start && is_blank(stop[-1]))
                --stop;
            value = QByteArrayView(start, stop - start);
        }
        return end_of_field();
    }

    // A signed decimal integer, within 16 bits like the numbers of the shared state.
    bool number(int& value)
    {
        skip_blanks();
        bool negative = false;
        if (pos_ < end_ && (*pos_ == '-' || *pos_ == '+'))
            negative = *pos_++ == '-';
        const char* digits = pos_;
        long magnitude = 0;
        while (pos_ < end_ && *pos_ >= '0' && *pos_ <= '9' && pos_ - digits < 6)
            magnitude = magnitude * 10 + (*pos_++ - '0');
        if (pos_ == digits)
            return false;
        const long signed_value = negative ? -magnitude : magnitude;
        if (signed_value < std::numeric_limits<int16_t>::min()
            || signed_value > std::numeric_limits<int16_t>::max())
            return false;
        value = static_cast<int>(signed_value);
        return end_of_field();
    }

    bool at_end() const { return pos_ == end_ && !after_comma_; }

    static bool is_blank(char c) { return c == ' ' || c == '\t'; }

private:
    void skip_blanks()
    {
        while (pos_ < end_ && is_blank(*pos_))
            ++pos_;
    }
    // After a field: blanks, then a comma (consumed) or the end of the line.
    bool end_of_field()
    {
        skip_blanks();
        after_comma_ = pos_ < end_ && *pos_ == ',';
        if (after_comma_)
            ++pos_;
        return pos_ == end_ || after_comma_;
    }

    const char* pos_;
    const char* end_;
    bool after_comma_ = false;
};

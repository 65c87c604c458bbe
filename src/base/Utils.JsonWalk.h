#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// Walks a JSON text without building anything, for the readers of files from outside: each value,
// member name and start and end of an object or array goes to the derived class, which ends the
// walk by answering false. So a text beyond a reader's limits is refused before it costs memory.
class TJsonWalk : public nlohmann::json_sax<nlohmann::json> {
public:
    // True when Text is one JSON value and the walk went to its end.
    bool Walk(const QByteArray& Text)
    {
        const char* begin = Text.constData();
        return nlohmann::json::sax_parse(begin, begin + Text.size(), this, nlohmann::json::input_format_t::json, true,
                                         false);
    }
    // Where the text stopped being JSON.
    std::size_t ErrorOffset() const { return FErrorOffset; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool key(string_t& Key) override { return Member(Key); }
    bool start_object(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t Position, const std::string&, const nlohmann::detail::exception&) override
    {
        FErrorOffset = Position;
        return false;
    }

protected:
    // A value that is no object or array.
    virtual bool Value() = 0;
    // The name of the member whose value comes next.
    virtual bool Member(string_t& Key)
    {
        static_cast<void>(Key);
        return true;
    }
    virtual bool Open(bool IsArray) = 0;
    virtual bool Close() = 0;

private:
    std::size_t FErrorOffset = 0;
};

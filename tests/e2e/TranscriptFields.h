#pragma once
// Fields of one line of the table server's JSON-lines transcript, read as
// the server writes them (json.dumps with its ", " and ": " separators and
// UTF-8 texts): a number, a list of numbers, a list of texts and a list of
// number lists, looked up by key. A missing key reads as empty (or the
// fallback).
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace e2e_test {

// Where the key's value starts, npos when the line has no such key.
inline size_t ValueAt(const std::string& line, const std::string& key)
{
    const std::string quoted = "\"" + key + "\": ";
    const size_t at = line.find(quoted);
    return at == std::string::npos ? at : at + quoted.size();
}

inline long long NumberField(const std::string& line, const std::string& key, long long fallback = -1)
{
    const size_t at = ValueAt(line, key);
    if (at == std::string::npos || line.compare(at, 4, "null") == 0)
        return fallback;
    return std::strtoll(line.c_str() + at, nullptr, 10);
}

// [1, -2, 3] -> {1, -2, 3}, from `at` (the '[').
inline std::vector<long long> NumbersFrom(const std::string& line, size_t at, size_t* end = nullptr)
{
    std::vector<long long> out;
    const size_t close = line.find(']', at);
    for (size_t i = at + 1; i < close;) {
        char* next = nullptr;
        out.push_back(std::strtoll(line.c_str() + i, &next, 10));
        i = static_cast<size_t>(next - line.c_str());
        while (i < close && (line[i] == ',' || line[i] == ' '))
            ++i;
    }
    if (end != nullptr)
        *end = close;
    return out;
}

inline std::vector<long long> NumbersField(const std::string& line, const std::string& key)
{
    const size_t at = ValueAt(line, key);
    if (at == std::string::npos || line[at] != '[')
        return {};
    return NumbersFrom(line, at);
}

// [[1, 2], [3, 4]] -> {{1, 2}, {3, 4}}.
inline std::vector<std::vector<long long>> NumberListsField(const std::string& line, const std::string& key)
{
    std::vector<std::vector<long long>> out;
    size_t at = ValueAt(line, key);
    if (at == std::string::npos || line[at] != '[')
        return out;
    for (++at; at < line.size() && line[at] == '[';) {
        size_t end = 0;
        out.push_back(NumbersFrom(line, at, &end));
        at = end + 1;
        while (at < line.size() && (line[at] == ',' || line[at] == ' '))
            ++at;
    }
    return out;
}

// ["a", "b"] -> {"a", "b"}; the texts hold no quotes or backslashes.
inline std::vector<std::string> TextsField(const std::string& line, const std::string& key)
{
    std::vector<std::string> out;
    size_t at = ValueAt(line, key);
    if (at == std::string::npos || line[at] != '[')
        return out;
    const size_t close = line.find(']', at);
    while (true) {
        const size_t open = line.find('"', at + 1);
        if (open == std::string::npos || open > close)
            return out;
        const size_t shut = line.find('"', open + 1);
        out.push_back(line.substr(open + 1, shut - open - 1));
        at = shut;
    }
}

// The lines of the transcript file that hold the text.
inline std::vector<std::string> LinesWith(const std::string& file, const std::string& text)
{
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos)
            out.push_back(line);
    return out;
}

}  // namespace e2e_test

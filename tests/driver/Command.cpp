/*
 * Splits a line into words and reads them back as numbers, durations or switches, throwing a
 * runtime_error when a word does not fit.
 */
#include "tests/driver/Command.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/core/Log.h"

namespace vorlax {
using namespace platform;
namespace {

constexpr double kMaxSeconds = 1'000'000;

}  // namespace

Command::Command(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A '#' ends the line only where a word would start, so a#b stays one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        Word& word = _words.emplace_back();
        // Must be noted before the extraction, which strips the quotes; number() refuses "5" but
        // takes 5.
        word.isQuoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) throw std::runtime_error("a closing quote is missing");
    }
}

double Command::number(std::size_t index) const {
    const double value = toNumber(text(index));
    if (isQuoted(index) || !std::isfinite(value))
        throw std::runtime_error(concat("'", text(index), "' is no number"));
    return value;
}

double Command::seconds(std::size_t index) const {
    const double value = number(index);
    // Both ends are allowed: 0 and kMaxSeconds pass.
    if (value < 0 || value > kMaxSeconds)
        throw std::runtime_error(concat("cannot run for ", text(index), " s"));
    return value;
}

bool Command::isOn(std::size_t index) const {
    if (text(index) != "on" && text(index) != "off") throw std::runtime_error("expected 'on' or 'off'");
    return text(index) == "on";
}

}  // namespace vorlax

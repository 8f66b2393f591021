#include "tools/gedcom2paf/paf_encoder.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr int MAX_YEAR = 4095;
constexpr const char* PLACE_JOINER = ", ";
constexpr const char* GREGORIAN_ESCAPE = "@#DGREGORIAN@";  // the default calendar, named
// The offset is stored in a single byte.
constexpr int MAX_SECOND_YEAR_OFFSET = 255;
// The qualifiers share a byte with the day and have two bits, so 0 to 3 is the full range.
constexpr int QUALIFIER_BEFORE = 0;
constexpr int QUALIFIER_ABOUT = 1;
constexpr int QUALIFIER_PLAIN = 2;
constexpr int QUALIFIER_AFTER = 3;
constexpr std::array<const char*, 12> MONTHS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<int, 12> DAYS_IN_MONTH = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gives no value for empty text, for more than maxDigits characters or for any character that is
// not a digit. The limit also keeps the sum from overflowing.
std::optional<int> number(std::string_view digits, std::size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "1750" or "1750/51": the year and the offset of the second year (0 for none).
bool parseYear(const std::string& word, int& year, int& offset) {
    std::size_t slash = word.find('/');
    auto first = number(std::string_view(word).substr(0, slash), 4);
    if (!first || *first < 1 || *first > MAX_YEAR) return false;
    year = *first;
    offset = 0;
    if (slash == std::string::npos) return true;
    std::string_view tail = std::string_view(word).substr(slash + 1);
    auto last = number(tail, 4);
    if (!last) return false;
    int scale = 1;
    for (std::size_t i = 0; i < tail.size(); ++i) scale *= 10;
    // The second year replaces as many final digits of the first as it has itself, and moves on by
    // one scale if that is not later. 1750/51 has scale 100 and gives 1700 + 51 = 1751, offset 1;
    // 1799/00 gives 1700, which becomes 1800, again offset 1.
    int second = year - year % scale + *last;
    if (second <= year) second += scale;
    offset = second - year;
    return offset <= MAX_SECOND_YEAR_OFFSET;
}

// Expects a word already in upper case, and returns 0 for one that is no month.
int monthNumber(const std::string& word) {
    for (std::size_t m = 0; m < MONTHS.size(); ++m) {
        if (word == MONTHS[m]) return static_cast<int>(m) + 1;
    }
    return 0;
}

std::string_view withoutTrailing(std::string_view text, const char* characters) {
    const std::size_t end = text.find_last_not_of(characters);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Breaks a note line into pieces of at most NOTE_LINE_WIDTH, at the last blank that fits; one
// pass, so a line of any length takes time in step with its length. The blanks where a line
// breaks and at its end are dropped: they show nothing, and a line read back from GEDCOM
// would not have them.
std::vector<std::string> wrapped(std::string_view line) {
    std::vector<std::string> out;
    line = withoutTrailing(line, " ");
    while (line.size() > NOTE_LINE_WIDTH) {
        const std::size_t blank = line.rfind(' ', NOTE_LINE_WIDTH);
        const std::string_view before =
            blank == std::string_view::npos ? std::string_view() : line.substr(0, blank);
        if (withoutTrailing(before, " ").empty()) {
            out.emplace_back(withoutTrailing(line.substr(0, NOTE_LINE_WIDTH), " "));
            line.remove_prefix(NOTE_LINE_WIDTH);
        } else {
            out.emplace_back(withoutTrailing(before, " "));
            line.remove_prefix(blank + 1);
        }
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    }
    out.emplace_back(line);
    return out;
}
}  // namespace

std::vector<std::string> upperWords(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

std::string trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

std::string withoutControls(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return out;
}

// Accepts a year, a month and year, or a day, month and year, after an optional calendar escape
// and then an optional qualifier. A range such as "BET 1750 AND 1760" has too many words and gives
// no value.
std::optional<StoredDate> encodePafDate(std::string_view text) {
    std::vector<std::string> w = upperWords(text);
    if (!w.empty() && w.front() == GREGORIAN_ESCAPE) w.erase(w.begin());
    int qualifier = QUALIFIER_PLAIN;
    if (!w.empty()) {
        const std::string& q = w.front();
        bool known = true;
        if (q == "ABT" || q == "EST" || q == "CAL") {
            qualifier = QUALIFIER_ABOUT;
        } else if (q == "BEF") {
            qualifier = QUALIFIER_BEFORE;
        } else if (q == "AFT") {
            qualifier = QUALIFIER_AFTER;
        } else {
            known = false;
        }
        // Erased only here because q refers to this very word and would be left dangling by an
        // earlier erase.
        if (known) w.erase(w.begin());
    }
    if (w.empty() || w.size() > 3) return std::nullopt;
    int year = 0, offset = 0, month = 0, day = 0;
    if (!parseYear(w.back(), year, offset)) return std::nullopt;
    // The month has to be known before the day is checked, since it is the index into
    // DAYS_IN_MONTH. Parts not given stay 0.
    if (w.size() >= 2) {
        month = monthNumber(w[w.size() - 2]);
        if (month == 0) return std::nullopt;
    }
    if (w.size() == 3) {
        auto d = number(w[0], 2);
        if (!d || *d < 1 || *d > DAYS_IN_MONTH[month - 1]) return std::nullopt;
        day = *d;
    }
    StoredDate stored{};
    // From the top: 12 bits of year, 5 of month, 5 of day, 2 of qualifier, then the offset byte.
    // "ABT 12 MAR 1750/51" has year 0x6D6, month 3, day 12, qualifier 1 and offset 1, and is
    // stored as 6D 61 B1 01.
    stored[0] = static_cast<std::uint8_t>(year >> 4);
    stored[1] = static_cast<std::uint8_t>(((year & 0x0F) << 4) | (month >> 1));
    stored[2] = static_cast<std::uint8_t>(((month & 1) << 7) | (day << 2) | qualifier);
    stored[3] = static_cast<std::uint8_t>(offset);
    return stored;
}

std::array<std::string, PLACE_LEVELS> splitPlace(std::string_view place, int formLevels) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = place.find(',', start);
        parts.push_back(trimmed(place.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A place of fewer levels than the form names holds the last ones: "Utah, USA" under
    // "City, County, State, Country" is a state and a country.
    if (formLevels > static_cast<int>(parts.size())) {
        parts.insert(parts.begin(), static_cast<std::size_t>(formLevels) - parts.size(), "");
    }
    std::array<std::string, PLACE_LEVELS> levels;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i < PLACE_LEVELS - 1) {
            levels[i] = parts[i];
        } else if (!parts[i].empty()) {
            // The fourth level takes the rest, its empty levels left out.
            std::string& last = levels[PLACE_LEVELS - 1];
            last += (last.empty() ? "" : PLACE_JOINER) + parts[i];
        }
    }
    return levels;
}

int placeFormLevels(std::string_view form) {
    if (trimmed(form).empty()) return 0;
    return static_cast<int>(std::count(form.begin(), form.end(), ',')) + 1;
}

// "John Henry /Smith/ Jr" gives the given names John and Henry, surname Smith and suffix Jr.
// Without a slash the whole text is given names; without a closing slash the surname runs to the
// end and there is no suffix.
NameParts splitName(std::string_view gedcomName) {
    NameParts parts;
    std::size_t open = gedcomName.find('/');
    std::string_view given = gedcomName.substr(0, open);
    if (open != std::string_view::npos) {
        std::size_t close = gedcomName.find('/', open + 1);
        parts.surname = trimmed(gedcomName.substr(
            open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        if (close != std::string_view::npos) parts.suffix = trimmed(gedcomName.substr(close + 1));
    }
    std::vector<std::string> names;
    std::string word;
    for (char c : given) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) names.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) names.push_back(word);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names beyond the last slot are added to it, separated by blanks, so none is dropped.
        std::size_t slot = i < GIVEN_NAMES ? i : GIVEN_NAMES - 1;
        if (!parts.given[slot].empty()) parts.given[slot] += ' ';
        parts.given[slot] += names[i];
    }
    return parts;
}

std::string pieceText(std::string_view text, bool& cut) {
    std::string piece = withoutControls(text);
    cut = piece.size() > MAX_PIECE_LENGTH;
    if (cut) piece = withoutTrailing(std::string_view(piece).substr(0, MAX_PIECE_LENGTH), " ,");
    return piece;
}

std::string cutText(std::string_view text, std::size_t width) {
    return std::string(withoutTrailing(text.substr(0, std::min(width, text.size())), " "));
}

std::string encodeNotesText(const std::vector<std::vector<std::string>>& paragraphs) {
    std::string text;
    for (const std::vector<std::string>& paragraph : paragraphs) {
        bool first = true;
        for (const std::string& line : paragraph) {
            // Controls are blanked first because a zero byte inside a line would end it early, and
            // every stored piece ends with one.
            for (const std::string& piece : wrapped(withoutControls(line))) {
                // Only the first piece of a paragraph gets PARAGRAPH_LEAD; its later lines, and
                // the rest of a first line that was wrapped, get ORDINARY_LEAD.
                text += first ? PARAGRAPH_LEAD : ORDINARY_LEAD;
                // An empty line would end the notes: it is stored as one blank.
                if (piece.empty()) {
                    text += ' ';
                } else {
                    text += piece;
                }
                text += '\0';
                first = false;
            }
        }
    }
    return text;
}

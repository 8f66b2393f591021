#include "tools/gedcom2paf/gedcom_lines.h"

namespace {
constexpr std::size_t START_BYTES = 4;  // enough for any byte-order mark
constexpr std::size_t WHOLE_BLOCK = 1 << 20;

bool isUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::UTF16_LE || encoding == TextEncoding::UTF16_BE;
}

std::string wholeFile(GedcomSource& file) {
    std::string all;
    for (std::size_t count = 1; count > 0;) {
        const std::size_t at = all.size();
        all.resize(at + WHOLE_BLOCK);
        count = file.read(at, all.data() + at, WHOLE_BLOCK);
        all.resize(at + count);
    }
    return all;
}
}  // namespace

GedcomLines::GedcomLines(GedcomSource& file) : lines_(&file) {
    const TextStart start = textStart(file.bytes(0, START_BYTES));
    encoding_ = start.encoding;
    start_ = start.markSize;
    readWholeWhenUtf16(file);
}

GedcomLines::GedcomLines(GedcomSource& file, TextEncoding encoding)
    : lines_(&file), encoding_(encoding) {
    start_ = textStart(file.bytes(0, START_BYTES)).markSize;
    readWholeWhenUtf16(file);
}

void GedcomLines::readWholeWhenUtf16(GedcomSource& file) {
    if (!encoding_ || !isUtf16(*encoding_)) return;
    decoded_ = std::make_unique<OwnedTextSource>(decodeToUtf8(wholeFile(file), *encoding_));
    lines_ = decoded_.get();
    start_ = 0;
}

std::string_view GedcomLines::utf8(std::string_view raw, std::string& room) const {
    return utf8(raw, room, encoding_.value_or(TextEncoding::UTF8));
}

std::string_view GedcomLines::utf8(std::string_view raw, std::string& room,
                                   TextEncoding encoding) const {
    if (encoding == TextEncoding::UTF8 || isUtf16(encoding)) return raw;
    room = decodeToUtf8(raw, encoding);
    return room;
}

// Decodes the fuzz input as the bytes a terminal sends, key after key, both while more bytes
// may follow and once the input is complete. A decoder that takes no byte of complete input,
// or more bytes than there are, would hang or overrun the keyboard.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"

namespace {

void decodeAll(std::string_view bytes, bool complete) {
    while (!bytes.empty()) {
        const DecodedKey key = decodeKey(bytes, complete);
        if (key.used > bytes.size()) std::abort();
        if (key.used == 0) {
            if (complete || !key.key.empty()) std::abort();
            return;
        }
        bytes.remove_prefix(key.used);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    decodeAll(bytes, false);
    decodeAll(bytes, true);
    return 0;
}

#include "core/number_text.h"

std::string numberText(long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}

std::string printedNumber(long value) {
    return numberText(value) + " ";
}

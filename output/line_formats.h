#pragma once
// The shapes in which reports and Identify print an individual, and the event helpers.
#include <string>
#include <string_view>

struct Program;

inline constexpr const char* BIRTH_TAG = "/b/";
inline constexpr const char* CHRISTENING_TAG = "/c/";
inline constexpr const char* DEATH_TAG = "/d/";
inline constexpr const char* BURIAL_TAG = "/u/";
inline constexpr const char* MARRIAGE_TAG = "/m/";

enum class RinTagOf { Current, Father, Mother };

void buildPersonLine(Program& p);
void emitIdentifyLine(Program& p);
void emitLineWithRinTag(Program& p, RinTagOf which);
void appendEventOrAlternate(Program& p, const std::string& primary, const std::string& alternate,
                            const std::string& primaryTag, const std::string& alternateTag);
void appendTextForEvent(Program& p, const std::string& primary, const std::string& alternate,
                        const std::string& primaryAddition, const std::string& alternateAddition);
// Returns eventSource: 0 neither, 1 the event, 2 the alternate.
int appendEventPlace(Program& p, const std::string& primary, const std::string& alternate,
                     const std::string& place1, const std::string& place2,
                     const std::string& altPlace1, const std::string& altPlace2);
struct ChosenEvent {
    std::string text;
    int source = 0;  // eventSource
};
ChosenEvent chooseEventText(const std::string& primary, const std::string& alternate);
// Only the eventSource of that choice, for passes that keep the texts where they are.
int chosenEventSource(std::string_view primary, std::string_view alternate);
void appendMrinTag(Program& p);
// The RIN prefix: the RIN right-aligned in four characters and a blank.
std::string rinPrefix(int rin);

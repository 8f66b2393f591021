#pragma once
// The shapes in which reports and Identify print an individual, and the event helpers.
#include <string>
#include <string_view>

struct OutputContext;

inline constexpr const char* BIRTH_TAG = "/b/";
inline constexpr const char* CHRISTENING_TAG = "/c/";
inline constexpr const char* DEATH_TAG = "/d/";
inline constexpr const char* BURIAL_TAG = "/u/";
inline constexpr const char* MARRIAGE_TAG = "/m/";

enum class RinTagOf { Current, Father, Mother };

// Which dates the Identify line shows.
inline constexpr int DATES_BIRTH_AND_DEATH = 0;
inline constexpr int DATES_BIRTH = 1;
inline constexpr int DATES_DEATH = 2;
inline constexpr int DATES_BOTH = 3;

// identifyDates: which dates an Identify line shows (one of DATES_...); other reports take
// their dates from the settings.
void buildPersonLine(OutputContext& p, int identifyDates = DATES_BIRTH_AND_DEATH);
void emitIdentifyLine(OutputContext& p, int identifyDates = DATES_BIRTH_AND_DEATH);
void emitLineWithRinTag(OutputContext& p, RinTagOf which);
void appendEventOrAlternate(OutputContext& p, const std::string& primary,
                            const std::string& alternate, const std::string& primaryTag,
                            const std::string& alternateTag);
void appendTextForEvent(OutputContext& p, const std::string& primary, const std::string& alternate,
                        const std::string& primaryAddition, const std::string& alternateAddition);
// Returns eventSource: 0 neither, 1 the event, 2 the alternate.
int appendEventPlace(OutputContext& p, const std::string& primary, const std::string& alternate,
                     const std::string& place1, const std::string& place2,
                     const std::string& altPlace1, const std::string& altPlace2);
struct ChosenEvent {
    std::string text;
    int source = 0;  // eventSource
};
ChosenEvent chooseEventText(const std::string& primary, const std::string& alternate);
// Only the eventSource of that choice, for passes that keep the texts where they are.
int chosenEventSource(std::string_view primary, std::string_view alternate);
void appendMrinTag(OutputContext& p);
// The RIN prefix: the RIN right-aligned in four characters and a blank.
std::string rinPrefix(int rin);

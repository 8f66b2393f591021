#include "tools/gedcom2paf/large_family.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {
constexpr std::array<const char*, 40> SURNAMES = {
    "Abernook", "Baldry",   "Corrow",    "Dunmere",  "Elsby",     "Farrant",  "Gorsley",
    "Hallowes", "Ibbott",   "Jessop",    "Kettley",  "Larkworth", "Mabbott",  "Nettlefold",
    "Orpwood",  "Pridmore", "Quennell",  "Rawdling", "Shillaker", "Tolworth", "Upfold",
    "Venning",  "Wadlow",   "Yarrowby",  "Zeller",   "Ashdown",   "Brackley", "Cheverton",
    "Dorrell",  "Emberley", "Fenwright", "Greaves",  "Hollins",   "Iredale",  "Jellicoe",
    "Kimber",   "Lumley",   "Merriot",   "Norridge", "Ottley"};
constexpr std::array<const char*, 24> MALE_NAMES = {
    "Abel",  "Barnaby", "Cyrus", "Daniel",  "Elias",  "Franklin", "Gideon", "Harlan",
    "Isaac", "Jonas",   "Lyman", "Moses",   "Nathan", "Orrin",    "Parley", "Reuben",
    "Silas", "Thomas",  "Uriah", "Willard", "Amos",   "Heber",    "Levi",   "Zebedee"};
constexpr std::array<const char*, 24> FEMALE_NAMES = {
    "Abigail", "Bethia",     "Clarissa", "Delia",  "Eliza", "Fanny",    "Harriet",  "Ida",
    "Jane",    "Keziah",     "Lavina",   "Mercy",  "Naomi", "Olive",    "Prudence", "Rhoda",
    "Sarah",   "Temperance", "Ursula",   "Vilate", "Zina",  "Emmeline", "Lucy",     "Miriam"};
constexpr std::array<const char*, 16> PLACES = {"Provo, Utah Co., UT, USA",
                                                "Ogden, Weber, Utah, USA",
                                                "Nauvoo, Hancock, Illinois, USA",
                                                "Kirtland, Lake, OH, USA",
                                                "Boise, Ada, Idaho, USA",
                                                "Mesa, Maricopa, AZ, USA",
                                                "Leeds, Yorkshire, England",
                                                "Bergen, Hordaland, Norway",
                                                "Aarhus, Jutland, Denmark",
                                                "Zürich, Zürich, Switzerland",
                                                "Cardiff, Glamorgan, Wales",
                                                "Göteborg, Västergötland, Sweden",
                                                "Lyon, Rhône, France",
                                                "Toronto, York, Ontario, Canada",
                                                "St. George, Washington, UT, USA",
                                                "Malmö, Skåne, Sweden"};
constexpr std::array<const char*, 12> MONTHS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr int FOUNDER_BIRTH_YEAR = 1450;
constexpr int FOUNDER_BIRTH_SPREAD = 30;
constexpr int MARRIAGE_AGE = 18, MARRIAGE_AGE_SPREAD = 6;
constexpr int AGE_GAP = 6;  // the most years between the births of a first-married couple
constexpr int ANY_AGE_GAP = 1000;
constexpr int REMARRIAGE_GAP = 6, REMARRIAGE_GAP_SPREAD = 8;
constexpr int MOST_MARRIAGES = 3;
constexpr int MARRYING_PERCENT = 88;    // of the men, at their first marriage
constexpr int REMARRYING_PERCENT = 40;  // of those left single, with someone married before
// Of those without a death, the percent with a burial: with no birth or christening, or else.
constexpr int BURIAL_ONLY = 50, BURIAL_ALONE = 8;
constexpr int PERCENT = 100;

// A fixed linear congruential sequence, so the family is the same on every machine.
class Sequence {
  public:
    int below(int bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(bound));
    }
    bool chance(int percent) { return below(PERCENT) < percent; }
    template <typename T, std::size_t N>
    const char* pick(const std::array<T, N>& list) {
        return list[below(static_cast<int>(N))];
    }

  private:
    std::uint64_t state_ = 20261222ULL;
};

struct Member {
    char sex = 'M';
    std::string given, surname;
    int born = 0;
    int parents = -1;
    std::vector<int> marriages;
};

struct Union {
    int husband = -1, wife = -1;
    int year = 0;
    std::vector<int> children;
};

class FamilyMaker {
  public:
    explicit FamilyMaker(int size) : size_(size) {}
    std::string gedcom();

  private:
    int room() const { return size_ - static_cast<int>(members_.size()); }
    int addMember(char sex, const std::string& surname, int born, int parents);
    void marry(int husband, int wife);
    void grow();
    std::vector<int> addFounders();
    std::vector<int> addChildren(const std::vector<int>& parentUnions);
    std::set<int> namesakes(const std::vector<int>& men) const;
    int findWife(int man, const std::vector<int>& women, int ageGap) const;
    void pairUp(const std::vector<int>& generation);
    void remarry(const std::vector<int>& single, const std::vector<int>& married);
    std::vector<int> forebears(int person) const;
    bool closeKin(int a, int b) const;
    std::string date(int year, int percentPresent);
    std::string place() { return seq_.pick(PLACES); }

    int size_;
    Sequence seq_;
    std::vector<Member> members_;
    std::vector<Union> unions_;
};

int FamilyMaker::addMember(char sex, const std::string& surname, int born, int parents) {
    Member m;
    m.sex = sex;
    const auto& names = sex == 'M' ? MALE_NAMES : FEMALE_NAMES;
    m.given = seq_.pick(names);
    if (seq_.chance(40)) {
        std::string second = seq_.pick(names);
        if (second != m.given) m.given += " " + second;
    }
    m.surname = surname;
    m.born = born;
    m.parents = parents;
    members_.push_back(m);
    return static_cast<int>(members_.size()) - 1;
}

// The marriage year follows both spouses' coming of age and any earlier marriage of either.
void FamilyMaker::marry(int husband, int wife) {
    int year = std::max(members_[husband].born, members_[wife].born) + MARRIAGE_AGE +
               seq_.below(MARRIAGE_AGE_SPREAD);
    for (int spouse : {husband, wife}) {
        for (int earlier : members_[spouse].marriages) {
            year = std::max(
                year, unions_[earlier].year + REMARRIAGE_GAP + seq_.below(REMARRIAGE_GAP_SPREAD));
        }
    }
    unions_.push_back({husband, wife, year, {}});
    const int u = static_cast<int>(unions_.size()) - 1;
    members_[husband].marriages.push_back(u);
    members_[wife].marriages.push_back(u);
}

// Each generation is born to the couples of the one before and then pairs up. A generation
// without a couple (possible only in a very small family) is followed by new founders, so the
// family always reaches its size.
void FamilyMaker::grow() {
    std::vector<int> parentUnions;
    while (room() > 0) {
        const int firstUnion = static_cast<int>(unions_.size());
        pairUp(parentUnions.empty() ? addFounders() : addChildren(parentUnions));
        parentUnions.clear();
        for (int u = firstUnion; u < static_cast<int>(unions_.size()); ++u) {
            parentUnions.push_back(u);
        }
    }
}

// Men and women in turn; the men carry the surnames in order, so the first forty lines all
// differ.
std::vector<int> FamilyMaker::addFounders() {
    std::vector<int> generation;
    const int count = std::min(LARGE_FAMILY_GENERATION_SIZE, room());
    for (int k = 0; k < count; ++k) {
        const int born = FOUNDER_BIRTH_YEAR + seq_.below(FOUNDER_BIRTH_SPREAD);
        const bool man = k % 2 == 0;
        const char* surname = man ? SURNAMES[(k / 2) % SURNAMES.size()] : seq_.pick(SURNAMES);
        generation.push_back(addMember(man ? 'M' : 'F', surname, born, -1));
    }
    return generation;
}

// The first man of each surname in a list: the one who carries the name on.
std::set<int> FamilyMaker::namesakes(const std::vector<int>& men) const {
    std::set<std::string> seen;
    std::set<int> first;
    for (int man : men) {
        if (seen.insert(members_[man].surname).second) first.insert(man);
    }
    return first;
}

// The children are shared out among the couples at random, so families range from one child
// or none to several; each takes the husband's surname and is born after the marriage. So
// that no surname dies out in a family without newcomers, the first family of each surname
// has a son first; the other children make up an even count of sons and daughters.
std::vector<int> FamilyMaker::addChildren(const std::vector<int>& parentUnions) {
    const int count = std::min(LARGE_FAMILY_GENERATION_SIZE, room());
    const int families = static_cast<int>(parentUnions.size());
    std::vector<int> husbands;
    husbands.reserve(parentUnions.size());
    for (int u : parentUnions) husbands.push_back(unions_[u].husband);
    std::set<int> carriers = namesakes(husbands);
    std::vector<int> share(parentUnions.size(), 0);
    std::vector<bool> heir(parentUnions.size(), false);
    int assigned = 0;
    for (int i = 0; i < families && assigned < count; ++i) {
        if (carriers.erase(husbands[i]) == 0) continue;
        heir[i] = true;
        ++share[i];
        ++assigned;
    }
    const int heirs = assigned;
    for (; assigned < count; ++assigned) ++share[seq_.below(families)];
    int sonsLeft = std::max(0, count / 2 - heirs), othersLeft = count - heirs;
    std::vector<int> generation;
    for (int i = 0; i < families; ++i) {
        const int u = parentUnions[i];
        const std::string surname = members_[unions_[u].husband].surname;
        for (int c = 0; c < share[i]; ++c) {
            bool son = heir[i] && c == 0;
            if (!son) {
                son = seq_.below(othersLeft--) < sonsLeft;
                sonsLeft -= son;
            }
            const int born = unions_[u].year + 1 + 2 * c + seq_.below(2);
            const int child = addMember(son ? 'M' : 'F', surname, born, u);
            unions_[u].children.push_back(child);
            generation.push_back(child);
        }
    }
    return generation;
}

// The first unmarried woman of the list born within `ageGap` years of the man who is not his
// sibling or first cousin, or -1.
int FamilyMaker::findWife(int man, const std::vector<int>& women, int ageGap) const {
    for (int woman : women) {
        if (members_[woman].marriages.empty() &&
            std::abs(members_[woman].born - members_[man].born) <= ageGap &&
            !closeKin(man, woman)) {
            return woman;
        }
    }
    return -1;
}

// Most men marry a woman of their generation close to their age. The first man of each
// surname chooses first and always marries, if need be a woman further from his age. Of those
// left single, some marry someone already married (a second or third marriage).
void FamilyMaker::pairUp(const std::vector<int>& generation) {
    std::vector<int> men, women;
    for (int person : generation) (members_[person].sex == 'M' ? men : women).push_back(person);
    for (std::size_t i = women.size(); i > 1; --i) {
        std::swap(women[i - 1], women[seq_.below(static_cast<int>(i))]);
    }
    const std::set<int> carriers = namesakes(men);
    std::stable_partition(men.begin(), men.end(), [&](int man) { return carriers.contains(man); });
    for (int man : men) {
        const bool carriesName = carriers.contains(man);
        if (!carriesName && !seq_.chance(MARRYING_PERCENT)) continue;
        int wife = findWife(man, women, AGE_GAP);
        if (wife < 0 && carriesName) wife = findWife(man, women, ANY_AGE_GAP);
        if (wife >= 0) marry(man, wife);
    }
    remarry(women, men);
    remarry(men, women);
}

// Each unmarried person of `single` may marry someone of `married` who has fewer than three
// marriages, searching on from a random place.
void FamilyMaker::remarry(const std::vector<int>& single, const std::vector<int>& married) {
    if (married.empty()) return;
    const int count = static_cast<int>(married.size());
    for (int person : single) {
        if (!members_[person].marriages.empty() || !seq_.chance(REMARRYING_PERCENT)) continue;
        const int start = seq_.below(count);
        for (int k = 0; k < count; ++k) {
            const int other = married[(start + k) % count];
            const std::size_t marriages = members_[other].marriages.size();
            if (marriages == 0 || marriages >= MOST_MARRIAGES || closeKin(person, other)) continue;
            if (members_[person].sex == 'M') {
                marry(person, other);
            } else {
                marry(other, person);
            }
            break;
        }
    }
}

// The parents and grandparents of a person, as far as they are known.
std::vector<int> FamilyMaker::forebears(int person) const {
    std::vector<int> found;
    const int parents = members_[person].parents;
    if (parents < 0) return found;
    for (int parent : {unions_[parents].husband, unions_[parents].wife}) {
        found.push_back(parent);
        const int grandparents = members_[parent].parents;
        if (grandparents < 0) continue;
        found.push_back(unions_[grandparents].husband);
        found.push_back(unions_[grandparents].wife);
    }
    return found;
}

// Siblings, half-siblings and first cousins share a parent or a grandparent.
bool FamilyMaker::closeKin(int a, int b) const {
    const std::vector<int> mine = forebears(a), theirs = forebears(b);
    return std::find_first_of(mine.begin(), mine.end(), theirs.begin(), theirs.end()) != mine.end();
}

// A date of one of the forms the files hold: full, month and year, approximate, or none.
std::string FamilyMaker::date(int year, int percentPresent) {
    if (!seq_.chance(percentPresent)) return {};
    int form = seq_.below(PERCENT);
    std::string y = std::to_string(year);
    if (form < 70) {
        return std::to_string(1 + seq_.below(28)) + " " + seq_.pick(MONTHS) + " " + y;
    }
    if (form < 82) return std::string(seq_.pick(MONTHS)) + " " + y;
    if (form < 90) return "ABT " + y;
    if (form < 95) return "BEF " + y;
    return "AFT " + y;
}

std::string FamilyMaker::gedcom() {
    grow();
    std::string out =
        "0 HEAD\n1 SOUR KINSCOPE\n1 SUBM @U1@\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
        "1 CHAR UTF-8\n1 NOTE The Generated Families of the Test Valley\n"
        "0 @U1@ SUBM\n1 NAME Test Valley Records\n1 ADDR 1 Archive Row\n2 CONT Provo, UT 84601\n";
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const Member& m = members_[i];
        out += "0 @I" + std::to_string(i + 1) + "@ INDI\n";
        if (seq_.chance(98)) out += "1 NAME " + m.given + " /" + m.surname + "/\n";
        out += std::string("1 SEX ") + m.sex + "\n";
        std::string birth = date(m.born, 85);
        if (!birth.empty()) out += "1 BIRT\n2 DATE " + birth + "\n2 PLAC " + place() + "\n";
        bool christened = false;
        if (birth.empty() || seq_.chance(10)) {
            std::string christening = date(m.born, 60);
            christened = !christening.empty();
            if (christened) out += "1 CHR\n2 DATE " + christening + "\n";
        }
        // A death, or else now and then only a burial: most often for someone whose birth and
        // christening are both unrecorded.
        const int end = m.born + 30 + seq_.below(60);
        const bool unknownStart = birth.empty() && !christened;
        const char* endTag = nullptr;
        if (seq_.chance(60)) {
            endTag = "1 DEAT\n";
        } else if (seq_.chance(unknownStart ? BURIAL_ONLY : BURIAL_ALONE)) {
            endTag = "1 BURI\n";
        }
        if (endTag != nullptr) {
            std::string dated = date(end, 90);
            out += endTag;
            if (!dated.empty()) out += "2 DATE " + dated + "\n";
            out += "2 PLAC " + place() + "\n";
        }
        if (seq_.chance(20)) out += "1 REFN " + std::to_string(10000 + 7 * i) + "\n";
        if (seq_.chance(6)) {
            out += "1 NOTE Born into a farming family.\n2 CONT Moved west with the company.\n";
        }
        if (m.parents >= 0) out += "1 FAMC @F" + std::to_string(m.parents + 1) + "@\n";
        for (int u : m.marriages) out += "1 FAMS @F" + std::to_string(u + 1) + "@\n";
    }
    for (std::size_t i = 0; i < unions_.size(); ++i) {
        const Union& u = unions_[i];
        out += "0 @F" + std::to_string(i + 1) + "@ FAM\n";
        out += "1 HUSB @I" + std::to_string(u.husband + 1) + "@\n";
        out += "1 WIFE @I" + std::to_string(u.wife + 1) + "@\n";
        std::string married = date(u.year, 80);
        if (!married.empty()) out += "1 MARR\n2 DATE " + married + "\n2 PLAC " + place() + "\n";
        for (int c : u.children) out += "1 CHIL @I" + std::to_string(c + 1) + "@\n";
    }
    return out + "0 TRLR\n";
}
}  // namespace

std::string largeFamilyGedcom(int individuals) {
    return FamilyMaker(individuals).gedcom();
}

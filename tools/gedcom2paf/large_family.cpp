#include "tools/gedcom2paf/large_family.h"

#include <array>
#include <cstdint>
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
constexpr int FOUNDER_COUPLES = 30;
constexpr int FOUNDER_BIRTH_YEAR = 1690;
constexpr int MAX_CHILDREN = 7;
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
    bool full() const { return static_cast<int>(members_.size()) >= size_; }
    int addMember(char sex, const std::string& surname, int born, int parents);
    int marry(int husband, int wife, int year);
    void grow();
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

int FamilyMaker::marry(int husband, int wife, int year) {
    unions_.push_back({husband, wife, year, {}});
    int u = static_cast<int>(unions_.size()) - 1;
    members_[husband].marriages.push_back(u);
    members_[wife].marriages.push_back(u);
    return u;
}

// Families in the order they were made have their children; children marry a newcomer
// (a spouse without recorded parents) or stay single; a few widowers marry again.
void FamilyMaker::grow() {
    std::size_t next = 0;
    while (!full()) {
        if (next == unions_.size()) {
            int year = FOUNDER_BIRTH_YEAR + seq_.below(40);
            int h = addMember('M', seq_.pick(SURNAMES), year, -1);
            if (full()) break;
            int w = addMember('F', seq_.pick(SURNAMES), year + seq_.below(5), -1);
            marry(h, w, year + 20 + seq_.below(6));
            continue;
        }
        const int parentsYear = unions_[next].year;
        const int parents = static_cast<int>(next++);
        const std::string surname = members_[unions_[parents].husband].surname;
        int children = 1 + seq_.below(MAX_CHILDREN);
        for (int c = 0; c < children && !full(); ++c) {
            char sex = seq_.chance(50) ? 'M' : 'F';
            int born = parentsYear + 1 + 2 * c + seq_.below(2);
            int child = addMember(sex, surname, born, parents);
            unions_[parents].children.push_back(child);
            if (full() || !seq_.chance(65)) continue;
            int spouse = addMember(sex == 'M' ? 'F' : 'M', seq_.pick(SURNAMES),
                                   born - 3 + seq_.below(6), -1);
            int year = born + 19 + seq_.below(8);
            if (sex == 'M') {
                marry(child, spouse, year);
            } else {
                marry(spouse, child, year);
            }
            if (sex == 'M' && !full() && seq_.chance(12)) {
                int second = addMember('F', seq_.pick(SURNAMES), born + seq_.below(10), -1);
                marry(child, second, year + 12 + seq_.below(10));
            }
        }
    }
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
        if (birth.empty() || seq_.chance(10)) {
            std::string christened = date(m.born, 60);
            if (!christened.empty()) out += "1 CHR\n2 DATE " + christened + "\n";
        }
        if (seq_.chance(60)) {
            std::string died = date(m.born + 30 + seq_.below(60), 90);
            out += "1 DEAT\n";
            if (!died.empty()) out += "2 DATE " + died + "\n";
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

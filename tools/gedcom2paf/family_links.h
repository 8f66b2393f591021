#pragma once
// The links between people and families as their records give them (FAMC, FAMS, HUSB, WIFE,
// CHIL, each with its line), a few bytes a link, so that those of a file of any size can be
// held: an xref is a number in a table of the file's xrefs.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::uint32_t NO_XREF = UINT32_MAX;
inline constexpr std::string_view VOID_POINTER = "@VOID@";  // a pointer to no record

// Most files number their xrefs, "@I1@", "@F27@": those are found by their number, which is
// many times faster than by their text in a file of many records; any other by its text.
class XrefTable {
  public:
    // The number of an xref, a new one when it is new; NO_XREF for an empty text.
    std::uint32_t id(std::string_view xref);
    std::string_view text(std::uint32_t id) const;
    std::size_t size() const { return starts_.size(); }
    void reserve(std::size_t xrefs, std::size_t bytes) {
        starts_.reserve(xrefs);
        texts_.reserve(bytes);
    }

  private:
    struct Numbered {
        std::uint32_t prefix = 0;  // the letters, "I" of "@I27@", one byte each
        std::vector<std::uint32_t> ids;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    std::uint32_t* numberedSlot(std::string_view xref);
    std::uint32_t add(std::string_view xref);

    std::vector<Numbered> numbered_;
    std::size_t lastKind_ = 0;  // where the kind of the xref looked up last is
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> ids_;
    std::string texts_;
    std::vector<std::uint32_t> starts_;
};

struct LinkRef {
    std::uint32_t xref = NO_XREF;
    int line = 0;
};

// Lists of values, one a record, kept in one block, as a large file has many short ones:
// filled list by list, in order.
template <typename T>
class Lists {
  public:
    Lists() = default;
    // Lists already laid out: list k is values[starts[k]] up to the next start.
    Lists(std::vector<std::uint32_t> starts, std::vector<T> values)
        : starts_(std::move(starts)), values_(std::move(values)) {}

    void startList() { starts_.push_back(static_cast<std::uint32_t>(values_.size())); }
    void add(const T& value) { values_.push_back(value); }
    // A list, once the next has started or all are filled.
    std::span<const T> operator[](std::size_t list) const {
        const std::size_t end = list + 1 < starts_.size() ? starts_[list + 1] : values_.size();
        return std::span<const T>(values_).subspan(starts_[list], end - starts_[list]);
    }
    std::size_t size() const { return starts_.size(); }
    std::size_t values() const { return values_.size(); }
    void reserve(std::size_t lists, std::size_t values) {
        starts_.reserve(lists);
        values_.reserve(values);
    }
    // The list being filled.
    std::span<const T> last() const { return (*this)[starts_.size() - 1]; }

  private:
    std::vector<std::uint32_t> starts_;
    std::vector<T> values_;
};

class LinkTable {
  public:
    XrefTable xrefs;

    // Makes room for this many people and families and links of each kind.
    void expect(std::size_t most);

    // Starts the next person or family and gives 0; when an earlier record of its kind has the
    // same xref, starts nothing and gives that record's line: the first keeps the xref.
    int addPerson(std::string_view xref, int line);
    int addFamily(std::string_view xref, int line);

    // The links of the person or family added last; a second HUSB or WIFE is not taken.
    void addParentsFamily(std::string_view xref, int line) { famc_.add(ref(xref, line)); }
    void addOwnFamily(std::string_view xref, int line) { fams_.add(ref(xref, line)); }
    void addChild(std::string_view xref, int line) { children_.add(ref(xref, line)); }
    void setHusband(std::string_view xref, int line);
    void setWife(std::string_view xref, int line);

    std::size_t people() const { return personXrefs_.size(); }
    std::size_t families() const { return familyXrefs_.size(); }
    std::uint32_t personXref(std::size_t p) const { return personXrefs_[p]; }
    std::uint32_t familyXref(std::size_t f) const { return familyXrefs_[f]; }
    const Lists<LinkRef>& parentsFamilies() const { return famc_; }
    const Lists<LinkRef>& ownFamilies() const { return fams_; }
    const Lists<LinkRef>& children() const { return children_; }
    const LinkRef& husband(std::size_t f) const { return husbands_[f]; }
    const LinkRef& wife(std::size_t f) const { return wives_[f]; }
    // The person or family an xref names, or -1.
    int personOf(std::uint32_t xref) const { return indexOf(personByXref_, xref); }
    int familyOf(std::uint32_t xref) const { return indexOf(familyByXref_, xref); }

  private:
    // A link to @VOID@ is an empty link.
    LinkRef ref(std::string_view xref, int line) {
        return {xref == VOID_POINTER ? NO_XREF : xrefs.id(xref), line};
    }
    static int indexOf(const std::vector<int>& byXref, std::uint32_t xref) {
        return xref < byXref.size() ? byXref[xref] : -1;
    }
    int define(std::vector<int>& byXref, std::vector<std::uint32_t>& xrefsOfKind,
               std::vector<int>& lines, std::string_view xref, int line);

    std::vector<std::uint32_t> personXrefs_, familyXrefs_;
    std::vector<int> personLines_, familyLines_;
    std::vector<int> personByXref_, familyByXref_;
    Lists<LinkRef> famc_, fams_, children_;
    std::vector<LinkRef> husbands_, wives_;
};

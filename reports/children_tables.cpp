#include "reports/children_tables.h"

#include <algorithm>

#include "core/number_text.h"
#include "output/line_formats.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "reports/link_trail.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

constexpr const char* MRIN_TAG_START = "(MRIN ";
constexpr const char* MRIN_TAG_END = ")";
constexpr const char* MARRIAGE_TAG_LEAD = "  ";

std::string personLineOf(ReportsContext& p, int rin) {
    p.person.currentRin = rin;
    loadIndividual(p.paf());
    buildPersonLine(p);
    std::string line = p.out.outputLine;
    p.out.outputLine.clear();
    return line;
}

std::string familyHead(ReportsContext& p, int mrin, const std::string& marriageText) {
    std::string head;
    if (p.settings.includeMrin) head = MRIN_TAG_START + numberText(mrin) + MRIN_TAG_END;
    if (p.settings.includeMarriageDate)
        head += MARRIAGE_TAG_LEAD + std::string(MARRIAGE_TAG) + marriageText;
    return head;
}

// The grandchildren from every family of one child, each family's in reverse chain order.
void gatherGrandchildren(ReportsContext& p, ChildrenTables& t, int childOwnMrin, char childSex) {
    LinkTrail families;
    for (int mrin = childOwnMrin; families.follow(mrin);) {
        readMarriage(p.db, mrin);
        const int next = nextMarriageOf(p.db, childSex);
        const int familyStart = t.grandchildCount;
        LinkTrail children;
        for (int rin = p.db.marriage.firstChildRin; isIndividual(p, rin) && children.follow(rin);) {
            if (t.grandchildCount == MAX_GRANDCHILDREN) {
                t.grandchildrenLeftOut = true;
                break;
            }
            const std::string line = personLineOf(p, rin);
            t.grandchildRins[t.grandchildCount] = rin;
            t.grandchildLines[t.grandchildCount] = line;
            ++t.grandchildCount;
            rin = p.db.individual.nextSiblingRin;
        }
        std::reverse(t.grandchildRins.begin() + familyStart,
                     t.grandchildRins.begin() + t.grandchildCount);
        std::reverse(t.grandchildLines.begin() + familyStart,
                     t.grandchildLines.begin() + t.grandchildCount);
        mrin = next;
    }
}

void gatherFamily(ReportsContext& p, ChildrenTables& t, int f, int mrin, char subjectSex) {
    readMarriage(p.db, mrin);
    const MarriageRecord family = p.db.marriage;
    t.familyHeads[f] = familyHead(p, mrin, decodePafDate('m', family.marriageDate).text);
    const int spouse = subjectSex == 'M' ? family.wifeRin : family.husbandRin;
    if (isIndividual(p, spouse)) t.spouseLines[f] = personLineOf(p, spouse);

    int& count = t.childCounts[f];
    LinkTrail children;
    for (int rin = family.firstChildRin; isIndividual(p, rin) && children.follow(rin);) {
        if (count == MAX_CHILDREN) {
            t.childrenLeftOut[f] = true;
            break;
        }
        t.childRins[f][count] = rin;
        t.childLines[f][count] = personLineOf(p, rin);
        ++count;
        const IndividualRecord child = p.db.individual;
        gatherGrandchildren(p, t, child.ownMrin, child.sex);
        rin = child.nextSiblingRin;
    }
    std::reverse(t.childRins[f].begin(), t.childRins[f].begin() + count);
    std::reverse(t.childLines[f].begin(), t.childLines[f].begin() + count);
}

}  // namespace

ChildrenTables gatherChildren(ReportsContext& p, int ownMrin, char subjectSex) {
    ChildrenTables t;
    const char chainSex = subjectSex == 'M' ? 'M' : 'F';
    LinkTrail families;
    for (int mrin = ownMrin; families.follow(mrin);) {
        if (t.familyCount == MAX_FAMILIES) {
            t.familiesLeftOut = true;
            break;
        }
        gatherFamily(p, t, t.familyCount, mrin, chainSex);
        ++t.familyCount;
        readMarriage(p.db, mrin);
        mrin = nextMarriageOf(p.db, chainSex);
    }
    return t;
}

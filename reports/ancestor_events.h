#pragma once
// The event lines of the roots listings and the picture label: the subject's own birth and
// death, and those of one partner of the current family.
struct ReportsContext;

enum class Partner { Father, Mother };

// The subject just loaded, with places or without as includePlace says.
void printSubjectEvents(ReportsContext& p);
// One partner of the family last loaded (loadFamily), in the form with places when
// includePlace is set, else without; missing data show as empty tags when printBlanks is set.
void printAncestorEvents(ReportsContext& p, Partner partner);

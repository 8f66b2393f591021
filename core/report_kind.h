#pragma once
// The running report: the Select/Sort list's headers and screen heading differ from the
// others', and Format outputs starts again the report it was opened from.
enum class ReportKind {
    None = 0,
    Ahnentafel = 1,
    Children = 2,
    Roots = 3,
    Identify = 4,
    Parents = 5,
    SelectSort = 7,
};

#pragma once
// Reading an open PAF database into plain data for the GEDCOM writer.
#include "paf/database.h"
#include "tools/paf2gedcom/export_data.h"

// Every individual 1..individualCount and every family the marriage file holds. Damaged links
// are handled as the loaders handle them: a link outside 1..count is left out, and a chain of
// children, marriages or notes ends at its first repeat.
// The database's record buffers are used for the reading.
ExportDatabase readExportDatabase(PafDatabase& db);

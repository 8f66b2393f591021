// The GEDCOM reader comes here.

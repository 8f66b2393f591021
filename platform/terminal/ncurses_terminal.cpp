// The ncurses terminal comes here.

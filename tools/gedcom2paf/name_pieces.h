#pragma once
// The NAME2.DAT pieces: every distinct surname, given name and place level stored once.
#include <map>
#include <string>
#include <vector>

class NamePieces {
  public:
    // The reference of the piece (from 1), adding it when new; 0 for an empty text.
    int reference(const std::string& text);
    const std::vector<std::string>& pieces() const { return pieces_; }

  private:
    std::map<std::string, int> references_;
    std::vector<std::string> pieces_;  // reference n is entry n - 1
};

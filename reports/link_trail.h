#pragma once
// The links already followed along one chain of the PAF files (families of a person, children
// of a family, a line of ancestors), so that a damaged chain that loops ends at its first repeat.
#include <unordered_set>

class LinkTrail {
  public:
    // True when the link names a record (above 0) that this chain has not reached before.
    bool follow(int link) { return link > 0 && seen_.insert(link).second; }

  private:
    std::unordered_set<int> seen_;
};

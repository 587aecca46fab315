#pragma once

namespace LatestRevision {
// Refuses a write into a revision of the family's return (`pasal`) that a
// later revision has superseded.
void require(int pasal, int month, int year, int revision);
} // namespace LatestRevision

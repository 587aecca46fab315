#pragma once

// The numbers in a window's box array of the boxes a list or a return shows
// in its header: the withholder's NPWP, name and address, the month, the year
// and the revision.
struct PeriodBoxes
{
    int npwp, nama, alamat, masa, tahun, pemb;
};

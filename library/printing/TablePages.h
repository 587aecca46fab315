#pragma once
#include "library/printing/PrintJob.h"

struct TableReport;

// The pages of a long list laid out on a device: its HTML parts as text
// documents cut where a page ends, its tables row by row with their headings
// repeated at the top of every page. A page is laid out when it is asked for,
// from where the page before it ended; a page drawn again later is laid out
// again from its start.
std::unique_ptr<PageSequence> tablePages(const TableReport &report, QPaintDevice &device);
